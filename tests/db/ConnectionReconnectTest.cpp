// The connection re-opens itself after the server dropped it: the request
// that meets the broken connection fails, the next one re-opens, tells
// OnReconnect before it is sent, and runs. Inside a transaction it does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionTestSupport.h"
#include "EmySQLDatabaseError.h"

namespace {

class ConnectionReconnect : public ::testing::Test {
protected:
    void SetUp() override {
        EnableGeneralLog();
        ConfigureForScripts(db, database.Name());
        db.SetConnectionCharacterSet("latin2");
        db.SetConnectionCollation("latin2_hungarian_ci");
        // What the main window does on a reconnect.
        db.OnReconnect = [this](TmySQLDatabase& d) {
            ++reconnects;
            d.ExecuteSql("SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'");
        };
        db.Open();
        db.ExecuteSql("CREATE TABLE t (id INT PRIMARY KEY) ENGINE = InnoDB");
    }

    // The first request after the kill fails with the lost-connection error.
    void ExpectLostConnection() {
        try {
            db.ScalarIntOr("SELECT 1", 0);
            ADD_FAILURE() << "the request on the killed connection succeeded";
        } catch (const EmySQLDatabaseError& e) {
            EXPECT_EQ(e.Kind(), ServerErrorKind::ConnectionLost) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("MySQL Error Code: (20", 0), 0u) << e.what();
        }
    }

    ScopedTestDatabase database{"conn_reconnect", kNoConnection};
    ScopedTestDatabase other{"conn_reconnect_other", kNoConnection};
    TmySQLDatabase db;
    int reconnects = 0;
};

TEST_F(ConnectionReconnect, KilledConnectionFailsOnceThenReopens) {
    db.ExecuteSql("USE `" + other.Name() + "`");
    const unsigned long oldThread = db.Engine()->ThreadId();
    KillConnection(oldThread);

    ExpectLostConnection();
    EXPECT_EQ(reconnects, 0);
    EXPECT_TRUE(db.Connected()) << "a drop is not a disconnect";

    EXPECT_EQ(db.ScalarIntOr("SELECT 40 + 2", 0), 42);
    EXPECT_EQ(reconnects, 1);
    const unsigned long newThread = db.Engine()->ThreadId();
    EXPECT_NE(newThread, oldThread);
    EXPECT_EQ(db.ScalarTextOr("SELECT DATABASE()", ""), other.Name()) << "the database last selected";
    EXPECT_EQ(db.ScalarTextOr("SELECT @@collation_connection", ""), "latin2_hungarian_ci");

    // OnReconnect's statement went out before the waiting request.
    const std::vector<std::string> log = LoggedStatements(newThread);
    // The new session drops NO_BACKSLASH_ESCAPES again before anything else.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].rfind("SET SESSION sql_mode", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'");
    EXPECT_EQ(log[2], "SELECT 40 + 2");
    EXPECT_EQ(std::count(log.begin(), log.end(), "SELECT 1"), 0) << "the failed request is not re-sent";
    EXPECT_EQ(reconnects, 1);
}

TEST_F(ConnectionReconnect, NoReopenInsideATransaction) {
    db.StartTransaction();
    db.ExecuteSql("INSERT INTO t VALUES (1)");
    const unsigned long oldThread = db.Engine()->ThreadId();
    KillConnection(oldThread);

    ExpectLostConnection();
    // The transaction is gone; its next statement must not run on a fresh
    // connection as if nothing happened.
    try {
        db.ExecuteSql("INSERT INTO t VALUES (2)");
        ADD_FAILURE() << "the transaction went on after the connection was lost";
    } catch (const EmySQLDatabaseError& e) {
        EXPECT_EQ(e.ServerErrorNumber(), 2006u) << e.what();
    }
    EXPECT_EQ(reconnects, 0);

    EXPECT_EQ(db.ScalarIntOr("SELECT COUNT(*) FROM t", -1), 0) << "neither insert was kept";
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_NE(db.Engine()->ThreadId(), oldThread);
}

TEST_F(ConnectionReconnect, ServerStillAwayKeepsReportingUntilItAnswers) {
    const TestServerInfo& server = TestServer();
    // Refuse new connections of this user for a moment by locking the account.
    RunSqlText("",
               "CREATE USER IF NOT EXISTS 'b1_reconnect'@'%' IDENTIFIED BY 'jelszo';"
               "GRANT ALL ON *.* TO 'b1_reconnect'@'%';");
    TmySQLDatabase own;
    ConfigureForScripts(own, database.Name());
    own.SetUserName("b1_reconnect");
    own.SetUserPassword("jelszo");
    int ownReconnects = 0;
    own.OnReconnect = [&](TmySQLDatabase&) { ++ownReconnects; };
    own.Open();
    RunSqlText("", "ALTER USER 'b1_reconnect'@'%' ACCOUNT LOCK;");
    KillConnection(own.Engine()->ThreadId());

    EXPECT_THROW(own.ScalarIntOr("SELECT 1", 0), EmySQLDatabaseError);  // lost
    try {
        own.ScalarIntOr("SELECT 1", 0);
        ADD_FAILURE() << "re-opened a locked account";
    } catch (const EmySQLDatabaseError& e) {
        EXPECT_EQ(e.ServerErrorNumber(), 4151u) << e.what();  // account is locked
    }
    EXPECT_EQ(ownReconnects, 0);
    RunSqlText("", "ALTER USER 'b1_reconnect'@'%' ACCOUNT UNLOCK;");
    EXPECT_EQ(own.ScalarIntOr("SELECT 5", 0), 5);
    EXPECT_EQ(ownReconnects, 1);
    own.Close();
    RunSqlText("", "DROP USER 'b1_reconnect'@'%';");
    (void)server;
}

}  // namespace
