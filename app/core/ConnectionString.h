#pragma once
// One database connection: six fields separated by ";" (database, host, port,
// user, password, display name). No quoting: no field may hold a ";".
#include <string>

struct ConnectionString {
    std::string Database;
    std::string Host;
    std::string Port;  // kept as text: a non-numeric port fails only on connecting
    std::string User;
    std::string Password;
    std::string DisplayName;

    // Both stored forms read the same (fields by SplitField(";", text, n)).
    static ConnectionString Parse(const std::string& text);
    // The first-run form: the six fields without a trailing separator.
    std::string FirstRunText() const;
    // The storage-list form: each field followed by ";".
    std::string StorageText() const;
};
