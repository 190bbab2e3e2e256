// The lead lines as a real server's refusals reach them: the exception the
// data layer throws must carry the number the line is chosen by.
#include <gtest/gtest.h>

#include <functional>

#include "CodePage.h"
#include "ErrorLeadLine.h"
#include "ScopedTestDatabase.h"
#include "TestServer.h"
#include "TmySQLDatabase.h"

namespace {

// Each test gets a fresh database holding one row with id 1 and a five-character name column. It
// also gets two connections to it, db_ and other_, so one can hold a row lock on the other or kill
// its session.
class ErrorLeadLineServer : public ::testing::Test {
protected:
    void SetUp() override {
        dbName_ = CreateTestDatabase("app_lead");
        RunSqlText(dbName_,
                   "CREATE TABLE t (id INT PRIMARY KEY, nev VARCHAR(5)) ENGINE=InnoDB;"
                   "INSERT INTO t VALUES (1, 'egy');");
        Configure(db_);
        Configure(other_);
    }
    void TearDown() override {
        db_.Close();
        other_.Close();
        DropTestDatabase(dbName_);
    }
    void Configure(TmySQLDatabase& db) const {
        ConfigureForTestServer(db, dbName_);
        db.SetConnectionCharacterSet("latin2");
    }
    // The lead line (UTF-8) of the error the step throws; "-" when it throws none.
    static std::string LeadOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            // ErrorLeadLine gives CP1250 text, so it is converted for comparison with the UTF-8
            // literals in the tests.
            return Cp1250ToUtf8(ErrorLeadLine(e));
        }
        return "-";
    }

    std::string dbName_;
    TmySQLDatabase db_{"db"};
    TmySQLDatabase other_{"other"};
};

}  // namespace

TEST_F(ErrorLeadLineServer, RefusalsOfARealServer) {
    // Strict mode makes an over-long value an error instead of a silent truncation. The one-second
    // lock wait makes the blocked update below fail quickly instead of hanging the test.
    db_.ExecuteSql("SET SESSION sql_mode = 'STRICT_TRANS_TABLES', innodb_lock_wait_timeout = 1");
    EXPECT_EQ(LeadOf([&] { db_.ExecuteSql("INSERT INTO t VALUES (1, 'ketto')"); }),
              "Ez az érték már szerepel, ezért nem menthető (ismétlődő kulcs).");
    EXPECT_EQ(LeadOf([&] { db_.ExecuteSql(Utf8ToCp1250("UPDATE t SET nev = 'hosszú' WHERE id = 1")); }),
              "A megadott szöveg túl hosszú a mezőhöz. Rövidítse le, és próbálja újra.");
    // An error with no known lead line gives an empty string, unlike the "-" that means nothing
    // was thrown.
    EXPECT_EQ(LeadOf([&] { db_.ExecuteSql(Utf8ToCp1250("UPDATE t SET nev = '5 €' WHERE id = 1")); }), "");

    // Another workstation holds the row.
    other_.ExecuteSql("START TRANSACTION");
    // The open transaction keeps the row lock until the ROLLBACK, so db_'s update waits out the
    // one-second timeout and fails.
    other_.ExecuteSql(Utf8ToCp1250("UPDATE t SET nev = 'más' WHERE id = 1"));
    EXPECT_EQ(LeadOf([&] { db_.ExecuteSql(Utf8ToCp1250("UPDATE t SET nev = 'enyém' WHERE id = 1")); }),
              "Egy másik munkaállomás éppen ugyanezt a tételt módosítja. Várjon egy kicsit, és próbálja újra.");
    other_.ExecuteSql("ROLLBACK");

    // The connection killed under the program: the next request reports it.
    const std::string id = db_.ScalarTextOr("SELECT CONNECTION_ID()", "");
    // KILL ends db_'s session on the server, and db_ only learns of it when it sends its next
    // query.
    other_.ExecuteSql("KILL " + id);
    EXPECT_EQ(LeadOf([&] { db_.ScalarTextOr("SELECT 1", ""); }),
              "Megszakadt a kapcsolat az adatbázis-kiszolgálóval. Próbálja újra; ha nem sikerül, indítsa újra a "
              "programot.");
}

// Nothing listens on port 1 of the loopback, so the attempt is refused and yields the connection
// lead line. The wrong password reaches the server and is refused at login, which yields a
// different line.
TEST_F(ErrorLeadLineServer, ConnectingToNoServerOrWithAWrongPassword) {
    TmySQLDatabase nowhere("nowhere");
    Configure(nowhere);
    nowhere.SetHost("127.0.0.1");
    nowhere.SetPort(1);
    EXPECT_EQ(LeadOf([&] { nowhere.Open(); }),
              "Nem sikerült kapcsolódni az adatbázis-kiszolgálóhoz. Ellenőrizze, hogy a kiszolgáló elérhető-e.");

    TmySQLDatabase wrongPassword("wrong");
    Configure(wrongPassword);
    wrongPassword.SetUserPassword("nem-ez-a-jelszo");
    EXPECT_EQ(LeadOf([&] { wrongPassword.Open(); }),
              "Az adatbázis-kiszolgáló nem engedte be a programot. Ellenőrizze a kapcsolat felhasználónevét és "
              "jelszavát, vagy forduljon a rendszergazdához.");
}
