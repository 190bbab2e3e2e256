/*
 * Gives each colour-table test a fresh database on the test server, fills it with five rows and
 * opens a latin2 connection to it as db_. SetUp must run before Sql or Scalar, because both need
 * dbName_. TearDown closes the connection before dropping the database, then fails the test if a
 * queued dialog answer was never used.
 */
#include "ColourTable.h"

#include "DialogSeam.h"
#include "TestServer.h"

void ColourTableTest::SetUp() {
    // Cleared before anything else so answers or records left by an earlier test cannot reach this
    // one.
    DialogSeam::Reset();
    dbName_ = CreateTestDatabase("win");
    // The rows are chosen for edge cases: a NULL date, a NULL price, a NULL note, a negative and a
    // zero price, accented names and an apostrophe escaped by doubling.
    Sql("CREATE TABLE szin (szin INT AUTO_INCREMENT PRIMARY KEY, szin_nev VARCHAR(50), "
        "ar DOUBLE, datum DATE, megjegyzes VARCHAR(100)) DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;"
        "INSERT INTO szin (szin, szin_nev, ar, datum, megjegyzes) VALUES "
        "(1, 'Piros', 1234567.891, '2024-03-05', 'meleg'),"
        "(2, 'Kék', 42, '2023-12-31', 'hideg'),"
        "(3, 'Zöld', -5, NULL, 'it''s green'),"
        "(4, 'Őszi sárga', 0, '2024-01-01', NULL),"
        "(5, 'Fehér', NULL, '2024-02-29', 'kék árnyalat');");
    const auto& s = TestServer();
    db_ = std::make_unique<TmySQLDatabase>("MySQLDatabase1");
    db_->SetDatabaseName(dbName_);
    db_->SetHost(s.host);
    db_->SetPort(s.port);
    db_->SetUserName(s.user);
    db_->SetUserPassword(s.password);
    db_->SetConnectionCharacterSet("latin2");
    db_->SetConnectionCollation("latin2_hungarian_ci");
    db_->Open();
}

void ColourTableTest::TearDown() {
    // The connection is released first so the database is no longer in use when it is dropped.
    db_.reset();
    DropTestDatabase(dbName_);
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
    DialogSeam::Reset();
}

void ColourTableTest::Sql(const std::string& utf8) { RunSqlText(dbName_, utf8); }

std::string ColourTableTest::Scalar(const std::string& sql) {
    std::string out = QuerySqlText(dbName_, sql);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}
