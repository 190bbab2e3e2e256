// Opening and closing a connection, its Params, the character-set statement,
// property rules on an open connection, login and failure handling.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionTestSupport.h"
#include "EDatabaseError.h"
#include "EmySQLDatabaseError.h"
#include "TNativeConnect.h"
#include "TmySQLDataSetLink.h"

namespace {

// rfind with position 0 only matches at the start, so this counts statements beginning with
// prefix.
int CountStartingWith(const std::vector<std::string>& statements, const std::string& prefix) {
    return static_cast<int>(std::count_if(statements.begin(), statements.end(),
                                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

TEST(ConnectionParams, DefaultsAndMirroringOfProperties) {
    TmySQLDatabase db;
    // A fresh database holds only Port and TIMEOUT in Params; each setter then updates its own
    // line or appends a new one, with UID and PWD for user and password, in the order first set.
    EXPECT_EQ(db.Params(), (TNameValueList{"Port=3306", "TIMEOUT=30"}));
    EXPECT_EQ(db.Port(), 3306u);
    EXPECT_EQ(db.ConnectionTimeout(), 30u);
    EXPECT_EQ(db.MaxAllowedPackedSize(), 16u);
    EXPECT_EQ(db.ConnectOptions(), TConnectOptions{coCompress});
    EXPECT_TRUE(db.KeepConnection());
    EXPECT_EQ(db.TransIsolation(), tiReadCommitted);
    EXPECT_FALSE(db.Connected());

    db.SetDatabaseName("velmorasz");
    db.SetUserName("root");
    db.SetUserPassword("titok");
    db.SetHost("localhost");
    db.SetPort(3307);
    db.SetConnectionTimeout(5);
    db.SetMaxAllowedPackedSize(32);
    EXPECT_EQ(db.Params(), (TNameValueList{"Port=3307", "TIMEOUT=5", "DatabaseName=velmorasz", "UID=root", "PWD=titok",
                                           "Host=localhost", "MaxAllowedPackedSize=32"}));

    // Writing Params leaves the properties alone.
    db.SetParams({"Port=1", "DatabaseName=masik"});
    // The properties keep 3307 and velmorasz even though Params now says Port=1 and masik.
    EXPECT_EQ(db.Port(), 3307u);
    EXPECT_EQ(db.DatabaseName(), "velmorasz");
}

TEST(ConnectionParams, NativeConnectReadsParamsWithDefaults) {
    struct Case {
        TNameValueList params;
        std::string host;
        unsigned port;
        unsigned timeout;
        unsigned maxPacket;
    };
    // Empty or non-numeric values fall back to the defaults, names match regardless of case
    // ("host=lower" is taken), and "12x" gives 3306, not 12 as TextToInt would.
    const Case cases[] = {
        {{}, "localhost", 3306, 30, 16},
        {{"Host=", "Port=abc"}, "localhost", 3306, 30, 16},
        {{"Host=db.example", "Port=3310", "TIMEOUT=7", "MaxAllowedPackedSize=64"}, "db.example", 3310, 7, 64},
        {{"host=lower", "port=12x", "timeout="}, "lower", 3306, 30, 16},
    };
    for (const Case& c : cases) {
        TNativeConnect connect(c.params, TConnectOptions{coCompress});
        EXPECT_EQ(connect.Host(), c.host);
        EXPECT_EQ(connect.Port(), c.port);
        EXPECT_EQ(connect.TimeoutSeconds(), c.timeout);
        EXPECT_EQ(connect.MaxAllowedPackedSize(), c.maxPacket);
    }
    TNativeConnect all({}, TConnectOptions{coCompress, coFoundRows, coIgnoreSpaces, coInteractive, coNoSchema, coODBC});
    // Results of procedures always; several statements per request only when asked for.
    EXPECT_EQ(all.ClientFlags(), 0x20ul | 0x2 | 0x100 | 0x400 | 0x10 | 0x40 | 0x20000);
    TNativeConnect script({"MultiStatements=1"}, TConnectOptions{});
    EXPECT_EQ(script.ClientFlags() & 0x10000, 0x10000ul);
}

TEST(ConnectionParams, ServerVersionTexts) {
    // The number is major*10000 + minor*100 + patch: 5.0.45 gives 50045 and 3.23.7 gives 32307; a
    // missing patch counts as 0 (8.0 gives 80000), and a "5.5.5-" prefix is skipped so the version
    // after it is read.
    EXPECT_EQ(TNativeConnect::ParseServerVersion("5.0.45-log"), 50045);
    EXPECT_EQ(TNativeConnect::ParseServerVersion("3.23.7"), 32307);
    EXPECT_EQ(TNativeConnect::ParseServerVersion("10.11.19-MariaDB-0+deb12u1"), 101119);
    EXPECT_EQ(TNativeConnect::ParseServerVersion("5.5.5-10.11.19-MariaDB"), 101119);
    EXPECT_EQ(TNativeConnect::ParseServerVersion("8.0"), 80000);
}

TEST(Connection, ConnectsThroughParamsAloneToLocalhost) {
    ScopedTestDatabase database("conn_params", kNoConnection);
    const TestServerInfo& server = TestServer();
    TmySQLDatabase db;
    // No Host line: "localhost", over TCP to the given port.
    db.SetParams({"Port=" + std::to_string(server.port), "UID=" + server.user, "PWD=" + server.password,
                  "DatabaseName=" + database.Name()});
    // With no Host line the connection goes to localhost, as NativeConnect then reports.
    db.Open();
    ASSERT_TRUE(db.Connected());
    EXPECT_EQ(db.NativeConnect()->Host(), "localhost");
    EXPECT_EQ(db.ScalarTextOr("SELECT DATABASE()", "?"), database.Name());
    EXPECT_GT(db.ServerVersionNumber(), 50002);
    EXPECT_EQ(db.DatabaseCodeTable(), ctIso8859_2);
    // The default options include coCompress, so the session reports compression ON; after
    // clearing the options the next Open reports OFF.
    EXPECT_EQ(db.ScalarTextOr("SHOW SESSION STATUS LIKE 'Compression'", "", 1), "ON");
    db.Close();
    EXPECT_FALSE(db.Connected());
    // Close releases the native connection object, so NativeConnect returns null.
    EXPECT_EQ(db.NativeConnect(), nullptr);

    db.SetConnectOptions({});
    db.Open();
    EXPECT_EQ(db.ScalarTextOr("SHOW SESSION STATUS LIKE 'Compression'", "", 1), "OFF");
}

TEST(Connection, CharacterSetStatementCases) {
    EnableGeneralLog();
    ScopedTestDatabase database("conn_charset", kNoConnection);
    struct Case {
        std::string characterSet;
        std::string collation;
        std::string statement;
        std::string connectionCollation;  // expected @@collation_connection, "" = not checked
    };
    // No character set and no collation sends nothing; a collation alone sets
    // collation_connection; a character set alone uses SET NAMES and gets the server's default
    // collation, latin2_general_ci.
    const Case cases[] = {
        {"", "", "", ""},
        {"", "latin2_bin", "SET collation_connection = 'latin2_bin'", "latin2_bin"},
        {"latin2", "", "SET NAMES 'latin2'", "latin2_general_ci"},
        {"latin2", "latin2_hungarian_ci", "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'", "latin2_hungarian_ci"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        TmySQLDatabase db;
        ConfigureForScripts(db, database.Name());
        db.SetConnectionCharacterSet(c.characterSet);
        db.SetConnectionCollation(c.collation);
        EXPECT_EQ(db.CharacterSetStatement(), c.statement);
        unsigned long thread = 0;
        // AfterConnect records the session's thread id so only that session's general-log lines
        // are examined, and its SELECT marks where the handler ran.
        db.AfterConnect = [&](TmySQLDatabase& d) {
            thread = d.Engine()->ThreadId();
            d.ExecuteSql("SELECT 'after connect'");
        };
        db.Open();
        if (!c.connectionCollation.empty()) {
            EXPECT_EQ(db.ScalarTextOr("SELECT @@collation_connection", ""), c.connectionCollation);
        }
        const std::vector<std::string> log = LoggedStatements(thread);
        // Every session first drops NO_BACKSLASH_ESCAPES, then sets its character set.
        EXPECT_EQ(CountStartingWith(log, "SET SESSION sql_mode"), 1);
        // Subtracting 1 removes the sql_mode statement from the SET count, leaving 0 or 1 for the
        // character-set statement.
        EXPECT_EQ(CountStartingWith(log, "SET ") - 1, c.statement.empty() ? 0 : 1);
        EXPECT_EQ(CountStartingWith(log, "SHOW VARIABLES LIKE 'character_set%'"), 1);
        const auto marker = std::find(log.begin(), log.end(), "SELECT 'after connect'");
        ASSERT_NE(marker, log.end());
        if (!c.statement.empty()) {
            const auto set = std::find(log.begin(), log.end(), c.statement);
            ASSERT_NE(set, log.end());
            // The character-set statement must come before the AfterConnect marker.
            EXPECT_LT(set - log.begin(), marker - log.begin()) << "sent before AfterConnect";
        }
    }
}

TEST(Connection, CharacterSetChangesOnAnOpenConnectionAreSent) {
    ScopedTestDatabase database("conn_charset_open", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    db.SetConnectionCharacterSet("latin2");
    db.SetConnectionCollation("latin2_hungarian_ci");
    db.Open();
    EXPECT_EQ(db.ScalarTextOr("SELECT @@collation_connection", ""), "latin2_hungarian_ci");

    // Changing the character set of an open connection sends it at once and clears the collation,
    // so the server's default for utf8mb4 applies until a collation is set.
    db.SetConnectionCharacterSet("utf8mb4");
    EXPECT_EQ(db.ConnectionCollation(), "") << "a new character set empties the collation";
    EXPECT_EQ(db.ScalarTextOr("SELECT @@character_set_connection", ""), "utf8mb4");
    db.SetConnectionCollation("utf8mb4_bin");
    EXPECT_EQ(db.ScalarTextOr("SELECT @@collation_connection", ""), "utf8mb4_bin");
}

TEST(Connection, ConnectionValuesAreRefusedWhileOpenUnlessUnchanged) {
    ScopedTestDatabase database("conn_props", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    db.Open();
    const unsigned long thread = db.Engine()->ThreadId();
    const TNameValueList params = db.Params();

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"DatabaseName", [&] { db.SetDatabaseName("masik"); }},
        {"Host", [&] { db.SetHost("192.0.2.1"); }},
        {"UserName", [&] { db.SetUserName("nobody"); }},
        {"UserPassword", [&] { db.SetUserPassword("x"); }},
        {"Port", [&] { db.SetPort(1); }},
        {"ConnectionTimeout", [&] { db.SetConnectionTimeout(1); }},
        {"MaxAllowedPackedSize", [&] { db.SetMaxAllowedPackedSize(1); }},
        {"Params", [&] { db.SetParams({"Port=1"}); }},
        {"ReadOnly", [&] { db.SetReadOnly(true); }},
    };
    // Each setter must throw on an open database when its value differs, so nothing changes behind
    // a live session.
    for (const auto& [name, change] : changes) {
        try {
            change();
            ADD_FAILURE() << name << " was accepted on an open database";
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), "Cannot perform this operation on an open database") << name;
        }
    }
    // The same values are accepted.
    db.SetHost(db.Host());
    db.SetDatabaseName(db.DatabaseName());
    db.SetPort(db.Port());
    db.SetParams(db.Params());
    db.SetReadOnly(false);

    // Params and thread id are unchanged, so the same-value setters neither altered anything nor
    // reconnected.
    EXPECT_EQ(db.Params(), params);
    EXPECT_EQ(db.Engine()->ThreadId(), thread);
    EXPECT_EQ(db.ScalarIntOr("SELECT 41 + 1", 0), 42);
}

TEST(Connection, FailedConnectRaisesOrCallsOnConnectionFailure) {
    ScopedTestDatabase database("conn_fail", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    db.SetUserPassword("wrong password");
    try {
        db.Open();
        FAIL() << "connected with a wrong password";
    } catch (const EmySQLDatabaseError& e) {
        // A refused login is a server error: the message starts with code 1045 and ErrorCode is
        // 1001, as for other server errors.
        EXPECT_EQ(std::string(e.what()).rfind("MySQL Error Code: (1045)\r\nAccess denied", 0), 0u) << e.what();
        EXPECT_EQ(e.ServerErrorNumber(), 1045u);
        EXPECT_EQ(e.ErrorCode(), 1001);
    }
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(db.NativeConnect(), nullptr);

    std::string reported;
    // With OnConnectionFailure set, Open hands the error text to the handler instead of throwing
    // and the database stays closed.
    db.OnConnectionFailure = [&](TmySQLDatabase&, const std::string& error) { reported = error; };
    EXPECT_NO_THROW(db.Open());
    EXPECT_FALSE(db.Connected());
    EXPECT_NE(reported.find("Access denied"), std::string::npos) << reported;
    // Statements on a database that could not connect are refused, not sent.
    EXPECT_THROW(db.ExecuteSql("SELECT 1"), EDatabaseError);

    // A connect whose character-set statement fails leaves the database closed.
    TmySQLDatabase badCharset;
    ConfigureForScripts(badCharset, database.Name());
    badCharset.SetConnectionCharacterSet("nincs_ilyen");
    // A character set the server rejects makes Open throw even though the login succeeded, and no
    // native connection is kept.
    EXPECT_THROW(badCharset.Open(), EmySQLDatabaseError);
    EXPECT_FALSE(badCharset.Connected());
    EXPECT_EQ(badCharset.NativeConnect(), nullptr);
}

TEST(Connection, LoginPromptAsksOnLoginForUserAndPassword) {
    ScopedTestDatabase database("conn_login", kNoConnection);
    const TestServerInfo& server = TestServer();
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    db.SetUserPassword("");
    // With LoginPrompt on and no OnLogin handler, Open fails with a message naming the database.
    db.SetLoginPrompt(true);
    try {
        db.Open();
        FAIL() << "connected without a login handler";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot connect to database '" + database.Name() + "'");
    }
    TNameValueList offered;
    // OnLogin receives only the UID line, not the empty password; the PWD it writes into login is
    // stored back into Params and used to connect.
    db.OnLogin = [&](TmySQLDatabase&, TNameValueList& login) {
        offered = login;
        SetNameValue(login, "PWD", server.password);
    };
    db.Open();
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(offered, (TNameValueList{"UID=" + server.user}));
    EXPECT_EQ(NameValue(db.Params(), "PWD"), server.password);
}

TEST(Connection, EventsAroundConnectAndDisconnect) {
    ScopedTestDatabase database("conn_events", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    std::vector<std::string> events;
    // Each handler records whether the database was already connected, so the expected list fixes
    // both order and state: connected only from AfterConnect to BeforeDisconnect. The repeated
    // Open and Close add no events.
    db.BeforeConnect = [&](TmySQLDatabase& d) { events.push_back(d.Connected() ? "before+" : "before"); };
    db.AfterConnect = [&](TmySQLDatabase& d) { events.push_back(d.Connected() ? "after+" : "after"); };
    db.BeforeDisconnect = [&](TmySQLDatabase& d) { events.push_back(d.Connected() ? "bdisc+" : "bdisc"); };
    db.AfterDisconnect = [&](TmySQLDatabase& d) { events.push_back(d.Connected() ? "adisc+" : "adisc"); };
    db.SetConnected(true);
    db.Open();  // already open: nothing
    db.SetConnected(false);
    db.Close();  // already closed: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after+", "bdisc+", "adisc"}));
}

// A dataset as the database sees it.
class FakeDataSet : public TmySQLDataSetLink {
public:
    // Registers with the database on construction and unregisters on destruction; the database
    // must outlive the object.
    explicit FakeDataSet(TmySQLDatabase& db) : db_(db) { db_.AttachDataSet(this); }
    ~FakeDataSet() override { db_.DetachDataSet(this); }
    void Open() { open_ = true; }
    void Close() {
        open_ = false;
        // Reporting the close lets a database without KeepConnection disconnect once no attached
        // dataset is open.
        db_.DataSetClosed(this);
    }
    // Called by the database when it closes; counts how many times that happened.
    void CloseForDatabase() override {
        open_ = false;
        ++closedByDatabase;
    }
    bool IsOpenOnDatabase() const override { return open_; }
    int closedByDatabase = 0;

private:
    TmySQLDatabase& db_;
    bool open_ = false;
};

TEST(Connection, KeepConnectionAndAttachedDataSets) {
    ScopedTestDatabase database("conn_keep", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    // Declared after db, so both are destroyed first and detach from a database that still exists.
    FakeDataSet first(db), second(db);
    db.Open();
    first.Open();
    second.Open();
    first.Close();
    second.Close();
    EXPECT_TRUE(db.Connected()) << "KeepConnection keeps it open";

    // With KeepConnection off, the connection closes only when the last open dataset reports its
    // close.
    db.SetKeepConnection(false);
    first.Open();
    second.Open();
    first.Close();
    EXPECT_TRUE(db.Connected()) << "one dataset still open";
    second.Close();
    EXPECT_FALSE(db.Connected()) << "the last dataset closed";

    db.Open();
    first.Open();
    // Closing the database closes only the datasets still open on it: first is counted, second was
    // already closed.
    db.Close();
    EXPECT_EQ(first.closedByDatabase, 1);
    EXPECT_EQ(second.closedByDatabase, 0);
    EXPECT_FALSE(first.IsOpenOnDatabase());
}

}  // namespace
