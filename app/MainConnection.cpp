/*
 * Configures and opens the main MySQL connection from a connection string, and builds the SET
 * NAMES statement from the same character set and collation constants.
 */
#include "MainConnection.h"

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

void OpenMainConnection(TmySQLDatabase& database, const std::string& connectionString) {
    // An open connection is closed first, so the new settings take effect when it is opened again.
    if (database.Connected()) database.Close();
    const ConnectionString cs = ConnectionString::Parse(connectionString);
    database.SetDatabaseName(cs.Database);
    database.SetHost(cs.Host);
    // The port is read by the same rule as the connection test, so that a
    // port that tested fine also opens.
    unsigned port = 0;
    // When this throws, the connection stays closed, with the new database name and host already
    // set.
    if (!ParsePort(cs.Port, port)) throw std::invalid_argument(BadPortMessage(cs.Port));
    database.SetPort(port);
    database.SetUserName(cs.User);
    database.SetUserPassword(cs.Password);
    database.Open();
}

std::string ReconnectStatement() {
    // The two constants give a 48-character statement, well within the 96-byte buffer; snprintf
    // would truncate a longer one.
    char text[96];
    std::snprintf(text, sizeof text, "SET NAMES '%s' COLLATE '%s'", kConnectionCharacterSet, kConnectionCollation);
    return text;
}
