#pragma once
// Testing a connection before the main window connects: the first-run
// dialog and the database chooser each open a private connection (Db1) with
// the values typed or stored, and close it again at once.
#include <string>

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

// The port text as a number (blanks around it allowed); false for anything
// that is not a whole number from 0 to 65535.
bool ParsePort(const std::string& text, unsigned& port);
// "\"abc\" nem érvényes portszám: 0 és 65535 közötti egész számot kell megadni."
std::string BadPortMessage(const std::string& text);

// Closes db, sets its values, opens it and closes it again.
ConnectionProbeResult ProbeConnection(TmySQLDatabase& db, const std::string& database, const std::string& host,
                                      const std::string& port, const std::string& user,
                                      const std::string& password);
// The same from the six fields of a connection string (database;host;port;
// user;password;display name).
ConnectionProbeResult ProbeConnectionString(TmySQLDatabase& db, const std::string& connectionString);
