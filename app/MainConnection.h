#pragma once
// The shared connection of the main window: how it is set up and opened from
// a connection string, and the statement its reconnect handler sends.
#include <string>

class TmySQLDatabase;

inline constexpr const char* kConnectionCharacterSet = "latin2";
inline constexpr const char* kConnectionCollation = "latin2_hungarian_ci";

// Compression, a 30-second connect time-out, latin2 with the Hungarian
// collation.
void ConfigureMainConnection(TmySQLDatabase& database);
// Closes the connection when open, takes database, host, port, user and
// password from fields 1 to 5 and opens it. A port that ParsePort refuses
// throws std::invalid_argument (BadPortMessage) before anything is sent.
void OpenMainConnection(TmySQLDatabase& database, const std::string& connectionString);
// "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'".
std::string ReconnectStatement();
