#pragma once
// How every connection of the program is set up from a connection string:
// the main window's shared connection, and the private one (Db1) on which the
// first-run dialog and the database chooser test the values typed or stored
// before the main window connects.
#include <string>

#include "ConnectionString.h"  // ParsePort, BadPortMessage

class TmySQLDatabase;

inline constexpr const char* kConnectionCharacterSet = "latin2";
inline constexpr const char* kConnectionCollation = "latin2_hungarian_ci";

// Closes db when open and sets compression, a 30-second connect time-out,
// latin2 with the Hungarian collation, and database, host, port, user and
// password from fields 1 to 5 of the connection string; db.Open() connects.
// A port that ParsePort refuses throws std::invalid_argument (BadPortMessage)
// before anything is sent.
void ConfigureConnection(TmySQLDatabase& db, const std::string& connectionString);

// "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'": what the shared
// connection sends again after it re-opened by itself.
std::string ReconnectStatement();

// What the test of a connection reports: ok, or the text to show after
// "Hiba: " (a server or client error), or a port that is no number (shown as
// it stands).
struct ConnectionProbeResult {
    enum Kind { Ok, ConnectFailed, BadPort } kind = Ok;
    std::string message;
    bool ok() const { return kind == Ok; }
};

// Configures db from the connection string, opens it and closes it again.
ConnectionProbeResult ProbeConnection(TmySQLDatabase& db, const std::string& connectionString);
