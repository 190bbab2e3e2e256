// The register number is unique within its year in the database itself, and
// an older database gets the key at start-up unless it already holds
// duplicates, which are named.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "DbHelpersTestSupport.h"
#include "RegisterNumberKey.h"
#include "TestServer.h"

namespace {

// Inserts a minimal register row, with alszam and irany fixed at 1. A rejected insert throws
// through RunSqlText.
void Entry(const std::string& db, int id, int number, const char* date) {
    RunSqlText(db, "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, datum) VALUES (" + std::to_string(id) +
                       ", " + std::to_string(number) + ", 1, 1, '" + date + "');");
}

// Turns a rejected insert into false, so key violations can be asserted without the test aborting.
bool Inserted(const std::string& db, int id, int number, const char* date) {
    try {
        Entry(db, id, number, date);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TEST(RegisterNumberKey, ANumberIsStoredOncePerYearAndSelectStarIsUnchanged) {
    // With schema true the database gets the full schema, key included. Uniqueness goes by the
    // year of datum, so 42 on 2025-12-31 and 42 on 2026-01-01 may both exist.
    HelperDatabase database("numkey", true);
    const std::string& db = database.Name();
    Entry(db, 1, 42, "2025-12-31");
    EXPECT_TRUE(Inserted(db, 2, 42, "2026-01-01")) << "the same number in another year";
    EXPECT_FALSE(Inserted(db, 3, 42, "2026-06-30")) << "a second 42 in 2026";
    EXPECT_TRUE(Inserted(db, 4, 43, "2026-06-30"));
    // The year column is invisible: SELECT * and column lists stay as they were.
    EXPECT_EQ(QuerySqlText(db,
                           "SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"
                           " AND TABLE_NAME = 'iktato' AND EXTRA LIKE '%INVISIBLE%';"),
              "1\n");
    // Index 1 of the SELECT * row still holds the number 43, so the hidden year column has not
    // moved any visible column.
    EXPECT_EQ(database.Db().ScalarTextOr("SELECT * FROM iktato WHERE iktato = 4", "", 1), "43");
    // An empty warning means the key is already there and nothing needs naming.
    EXPECT_EQ(EnsureRegisterNumberKey(database.Db()), "");
}

TEST(RegisterNumberKey, AnOlderDatabaseGetsTheKeyOnceItsDuplicatesAreSettled) {
    HelperDatabase database("numkey_old", true);
    const std::string& db = database.Name();
    // Dropping the key and its year column turns the database into an older one.
    RunSqlText(db, "ALTER TABLE iktato DROP KEY ux_iktato_ev_szam, DROP COLUMN ev;");
    Entry(db, 1, 42, "2024-03-01");
    Entry(db, 2, 42, "2024-09-01");
    Entry(db, 3, 42, "2025-01-01");
    Entry(db, 4, 100000, "2024-01-01");
    Entry(db, 5, 100000, "2024-02-01");

    const std::string warning = EnsureRegisterNumberKey(database.Db());
    // Each duplicate gets its own line after CRLF, with its count. 42 is padded to 00042, while
    // 100000 keeps all six digits. 42 occurs only once in 2025, so no 2025 entry appears.
    EXPECT_NE(warning.find("\r\n2024/00042-1 (2x)"), std::string::npos) << warning;
    EXPECT_NE(warning.find("\r\n2024/100000-1 (2x)"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("2025/"), std::string::npos);
    // While any duplicate remains the key is not added, so a third 42 in 2024 is still accepted.
    EXPECT_TRUE(Inserted(db, 6, 42, "2024-05-05")) << "no key while duplicates remain";

    // Renumbering rows 2, 5 and 6 clears every duplicate, so the next call adds the key and
    // reports nothing. After that, a 42 in 2024 is refused.
    RunSqlText(db, "UPDATE iktato SET iktatoszam = iktato + 1000 WHERE iktato IN (2, 5, 6);");
    EXPECT_EQ(EnsureRegisterNumberKey(database.Db()), "");
    EXPECT_FALSE(Inserted(db, 7, 42, "2024-12-31"));
    EXPECT_EQ(EnsureRegisterNumberKey(database.Db()), "") << "a second start finds the key";
}
