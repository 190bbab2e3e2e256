/*
 * Sets up a database object from a connection string and tests it. ConfigureConnection closes the
 * object, checks the port and sets every option and value without opening. ProbeConnection calls
 * it, opens, closes again, and turns a refused port or a failed open into a ConnectionProbeResult.
 * ReconnectStatement builds its statement from the same two character-set constants.
 */
#include "ConnectionSetup.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "TmySQLDatabase.h"

void ConfigureConnection(TmySQLDatabase& db, const std::string& connectionString) {
    db.Close();
    const ConnectionString cs = ConnectionString::Parse(connectionString);
    // The one port rule, so that a port that tested fine also opens.
    unsigned port = 0;
    if (!ParsePort(cs.Port, port)) throw std::invalid_argument(BadPortMessage(cs.Port));
    // Sets the options to compression alone, dropping any set before.
    db.SetConnectOptions(TConnectOptions{coCompress});
    db.SetConnectionTimeout(30);
    db.SetConnectionCharacterSet(kConnectionCharacterSet);
    db.SetConnectionCollation(kConnectionCollation);
    db.SetDatabaseName(cs.Database);
    db.SetHost(cs.Host);
    db.SetPort(port);
    db.SetUserName(cs.User);
    db.SetUserPassword(cs.Password);
}

std::string ReconnectStatement() {
    char text[96];
    // With the current constants the text is 48 characters, well inside the 96-byte buffer;
    // snprintf truncates rather than overruns if they grow.
    std::snprintf(text, sizeof text, "SET NAMES '%s' COLLATE '%s'", kConnectionCharacterSet, kConnectionCollation);
    return text;
}

ConnectionProbeResult ProbeConnection(TmySQLDatabase& db, const std::string& connectionString) {
    try {
        ConfigureConnection(db, connectionString);
    } catch (const std::invalid_argument& e) {
        return {ConnectionProbeResult::BadPort, e.what()};
    }
    ConnectionProbeResult result;
    try {
        db.Open();
    } catch (const std::exception& e) {
        result = {ConnectionProbeResult::ConnectFailed, e.what()};
    }
    db.Close();
    return result;
}
