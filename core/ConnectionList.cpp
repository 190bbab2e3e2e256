/*
 * Maps numbered connection entries to keys of the configuration file. Entries are unscrambled on
 * read and scrambled on write. Start-up reads entries 1..25 and keeps only those with a display
 * name, while the storage list reads all 100. Every access goes through KeyOf, so an entry number
 * outside 1..100 throws before the file is touched.
 */
#include "ConnectionList.h"

#include <stdexcept>

#include "ConnectionString.h"
#include "Scramble.h"

namespace {

std::string KeyOf(int n) {
    // Checked against the full 100, so the start-up numbers 1..25 always pass; n = 101 throws
    // std::out_of_range.
    if (n < 1 || n > kStoredConnectionCount) throw std::out_of_range("connection entry number out of range");
    return "ConStr" + std::to_string(n);
}

}  // namespace

StartupConnections ReadStartupConnections(const IniFile& ini) {
    StartupConnections result;
    for (int n = 1; n <= kStartupConnectionCount; ++n) {
        const std::string text = ReadStoredConnection(ini, n);
        const std::string displayName = ConnectionString::Parse(text).DisplayName;
        // An entry without a display name is skipped but the labels keep their stored numbers:
        // entries 1 and 3 give "1; ..." and "3; ..." with no renumbering.
        if (displayName.empty()) continue;
        result.Labels.push_back(std::to_string(n) + "; " + displayName);
        result.ConnectionStrings.push_back(text);
    }
    return result;
}

std::string ReadStoredConnection(const IniFile& ini, int n) {
    return UnscrambleText(ini.ReadString("Adatbazis", KeyOf(n), ""));
}

void WriteStoredConnection(const IniFile& ini, int n, const std::string& connectionString) {
    // An empty text is stored as an empty value rather than passed to ScrambleText.
    ini.WriteString("Adatbazis", KeyOf(n), connectionString.empty() ? std::string() : ScrambleText(connectionString));
}

std::vector<std::string> ReadAllStoredConnections(const IniFile& ini) {
    std::vector<std::string> entries;
    entries.reserve(kStoredConnectionCount);
    for (int n = 1; n <= kStoredConnectionCount; ++n) entries.push_back(ReadStoredConnection(ini, n));
    return entries;
}
