/*
 * Tests connection values on a private database object. ConfigurePrivateConnection sets
 * compression and the time-out, then ProbeConnection fills in the five values, opens and closes
 * again. ProbeConnectionString does the same from a stored string. A port that ParsePort refuses
 * is reported before any value is given to the database object.
 */
#include "ConnectionProbe.h"

#include <exception>

#include "CodePage.h"
#include "TextUtil.h"
#include "TmySQLDatabase.h"

void ConfigurePrivateConnection(TmySQLDatabase& db) {
    db.Close();
    TConnectOptions options = db.ConnectOptions();
    // Adds compression to the options already set instead of replacing them.
    options.Include(coCompress);
    db.SetConnectOptions(options);
    db.SetConnectionTimeout(30);
}

ConnectionProbeResult ProbeConnection(TmySQLDatabase& db, const std::string& database, const std::string& host,
                                      const std::string& port, const std::string& user,
                                      const std::string& password) {
    db.Close();
    unsigned portNumber = 0;
    // db is already closed here, so a refused port leaves it closed with its earlier values.
    if (!ParsePort(port, portNumber)) return {ConnectionProbeResult::BadPort, BadPortMessage(port)};
    ConnectionProbeResult result;
    try {
        db.SetDatabaseName(database);
        db.SetHost(host);
        db.SetPort(portNumber);
        db.SetUserName(user);
        db.SetUserPassword(password);
        db.Open();
    } catch (const std::exception& e) {
        // The exception text becomes the message shown to the user.
        result = {ConnectionProbeResult::ConnectFailed, e.what()};
    }
    // Reached whether Open succeeded or threw a std::exception.
    db.Close();
    return result;
}

ConnectionProbeResult ProbeConnectionString(TmySQLDatabase& db, const std::string& connectionString) {
    // Only fields 1..5 are used; the display name in field 6 plays no part in the test.
    auto field = [&](int n) { return SplitField(";", connectionString, n); };
    return ProbeConnection(db, field(1), field(2), field(3), field(4), field(5));
}
