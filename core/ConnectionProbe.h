#pragma once
// Testing a connection before the main window connects: the first-run
// dialog and the database chooser each open a private connection (Db1) with
// the values typed or stored, and close it again at once.
#include <string>

#include "ConnectionString.h"  // ParsePort, BadPortMessage

class TmySQLDatabase;

// What the probe reports: ok, or the text to show after "Hiba: " (a server
// or client error), or a port that is no number (shown as it stands).
struct ConnectionProbeResult {
    enum Kind { Ok, ConnectFailed, BadPort } kind = Ok;
    std::string message;
    bool ok() const { return kind == Ok; }
};

// Compression and a 30-second connect time-out, like the main connection.
void ConfigurePrivateConnection(TmySQLDatabase& db);


// Closes db, sets its values, opens it and closes it again.
ConnectionProbeResult ProbeConnection(TmySQLDatabase& db, const std::string& database, const std::string& host,
                                      const std::string& port, const std::string& user,
                                      const std::string& password);
// The same from the six fields of a connection string (database;host;port;
// user;password;display name).
ConnectionProbeResult ProbeConnectionString(TmySQLDatabase& db, const std::string& connectionString);
