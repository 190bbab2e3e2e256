#pragma once
// One database connection: six fields separated by ";" (database, host, port,
// user, password, display name). No quoting: no field may hold a ";".
#include <string>

struct ConnectionString {
    std::string Database;
    std::string Host;
    std::string Port;  // kept as text: read by ParsePort when connecting
    std::string User;
    std::string Password;
    std::string DisplayName;

    // Both stored forms read the same (fields by SplitField(";", text, n)).
    static ConnectionString Parse(const std::string& text);
    // The first-run form: the six fields without a trailing separator.
    std::string FirstRunText() const;
    // The storage-list form: each field followed by ";".
    std::string StorageText() const;

    // Why these fields cannot be stored and connected with, in Hungarian:
    // a ";" would split its field in two and a control character cannot be
    // typed back, so a workstation that stored either could never connect
    // again; the port must pass ParsePort. Empty when all is well.
    std::string Refusal() const;
};

// The one port rule of the program, for testing a connection and for
// opening it: a whole number from 0 to 65535, blanks around it allowed.
// False (port untouched) for anything else.
bool ParsePort(const std::string& text, unsigned& port);
// "\"abc\" nem érvényes portszám: 0 és 65535 közötti egész számot kell megadni."
std::string BadPortMessage(const std::string& text);
