#pragma once
// The connection entries of the configuration file: keys ConStr1..ConStr100 of
// section "Adatbazis", each a scrambled connection string. Entries 1..25 are
// offered at start-up; the storage list keeps all 100.
#include <string>
#include <vector>

#include "IniFile.h"

constexpr int kStartupConnectionCount = 25;
constexpr int kStoredConnectionCount = 100;

// What start-up offers: for each entry 1..25 with a display name, the label
// "N; display name" and the plain connection string, in parallel.
struct StartupConnections {
    std::vector<std::string> Labels;
    std::vector<std::string> ConnectionStrings;
};

StartupConnections ReadStartupConnections(const IniFile& ini);

// Entry n (1..100) unscrambled; "" when missing.
std::string ReadStoredConnection(const IniFile& ini, int n);
// Writes entry n scrambled; an empty text clears the entry.
void WriteStoredConnection(const IniFile& ini, int n, const std::string& connectionString);
// All 100 entries, index 0 holding entry 1.
std::vector<std::string> ReadAllStoredConnections(const IniFile& ini);
