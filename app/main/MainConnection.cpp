/*
 * Sets up and opens the main connection. First come fixed connect options, time-out, character set
 * and collation; then the values parsed from a six-field connection string. ReconnectStatement
 * builds the SET NAMES statement for the same character set and collation.
 */
#include "MainConnection.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "ConnectionString.h"
#include "TmySQLDatabase.h"

void ConfigureMainConnection(TmySQLDatabase& database) {
    database.SetConnectOptions(TConnectOptions{coCompress});
    database.SetConnectionTimeout(30);
    database.SetConnectionCharacterSet(kConnectionCharacterSet);
    database.SetConnectionCollation(kConnectionCollation);
}

unsigned PortNumber(const std::string& text) {
    unsigned value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // The whole text must be plain decimal digits. "3306" gives 3306, while "", " 3306", "3306x",
    // "+1", "-1" and "70000" all throw std::invalid_argument.
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last || value > 65535)
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return value;
}

void OpenMainConnection(TmySQLDatabase& database, const std::string& connectionString) {
    // Closing first lets the new values take effect when the connection is already open.
    if (database.Connected()) database.Close();
    const ConnectionString cs = ConnectionString::Parse(connectionString);
    database.SetDatabaseName(cs.Database);
    database.SetHost(cs.Host);
    // A bad port throws here, before the user, the password and Open are reached.
    database.SetPort(PortNumber(cs.Port));
    database.SetUserName(cs.User);
    database.SetUserPassword(cs.Password);
    database.Open();
}

std::string ReconnectStatement() {
    char text[96];
    std::snprintf(text, sizeof text, "SET NAMES '%s' COLLATE '%s'", kConnectionCharacterSet, kConnectionCollation);
    return text;
}
