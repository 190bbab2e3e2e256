// The demo register: it loads, it is the same on every load, and it has the
// users, statuses and entries that the README promises.
#include <gtest/gtest.h>

#include <string>

#include "SchemaConnection.h"
#include "TestServer.h"

namespace {

// One database serves the whole suite: it is created before the first test and dropped after the
// last. No test here writes to it, so the tests may run in any order.
class DemoDataTest : public ::testing::Test {
protected:
    // The boolean flags are passed through to CreateTestDatabase as they stand; the checks below
    // are what the loaded data must satisfy.
    static void SetUpTestSuite() { db_ = CreateTestDatabase("schema_demo", true, true); }
    static void TearDownTestSuite() { DropTestDatabase(db_); }
    // Static because SetUpTestSuite and TearDownTestSuite are static. Being a non-inline static
    // member, it needs the out-of-class definition that follows.
    static std::string db_;
};

std::string DemoDataTest::db_;

TEST_F(DemoDataTest, UsersSettingsAndFixedRowsAreThere) {
    SchemaConnection c(db_);
    // CONCAT packs the seven flag columns into one string, so each user's flags compare as a
    // single value. For example, "NNIINNN" for rogzito means only canins and canedit hold 'I'.
    const auto users = c.Query(
        "SELECT felhasznalo, jelszo, felhasznalo_nev, CONCAT(rendszergazda, torzsszerkeszt, canins,"
        " canedit, candel, alairhat, kifizethet) FROM felhasznalo ORDER BY felhasznalo");
    // The rows are listed in login order, because the query sorts by felhasznalo.
    const std::vector<SqlRow> expected = {
        {"admin", "Admin2026", "Kertész Anna", "IIIIIII"},
        {"alairo", "Alair2026", "Szabó Gergely", "NNNNNIN"},
        {"penzugy", "Fizet2026", "Fehér Zsófia", "NNNNNNI"},
        {"rogzito", "Rogzit26", "Tóth Bence", "NNIINNN"},
    };
    EXPECT_EQ(users, expected);
    EXPECT_EQ(c.Query("SELECT vanbelep, vanstatusz, isftp, formatft, formatdb, alappenznem"
                      " FROM beallit"),
              (std::vector<SqlRow>{{"I", "I", "N", "### ### ##0.00", "### ### ##0.00", "HUF"}}));
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM beallit"), "1");
    EXPECT_EQ(c.Scalar("SELECT MAX(verzio) FROM verzio"), "20.0.0.55");
    // Ordering by statusz makes the check fail if the names exist but are attached to the wrong
    // status numbers.
    EXPECT_EQ(c.Scalar("SELECT GROUP_CONCAT(statusz_nev ORDER BY statusz) FROM statusz"),
              "Beérkezett,Fizethető,Fizetve");
    EXPECT_EQ(c.Scalar("SELECT tulajdonos FROM vw_tulajdonos"), "Bakonyér Vízmű Kft.");
    EXPECT_EQ(c.Scalar("SELECT GROUP_CONCAT(penznem ORDER BY penznem) FROM penznem"), "EUR,HUF,USD");
    // The IS NULL branch is needed because a NULL dorsa makes NOT IN yield NULL rather than true,
    // so a row without a code would otherwise not be counted.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM fiztip WHERE dorsa NOT IN"
                       " ('TRANSFER', 'CASH', 'CARD', 'VOUCHER', 'OTHER') OR dorsa IS NULL"),
              "0");
}

TEST_F(DemoDataTest, PartnersHaveKnownPostcodes) {
    SchemaConnection c(db_);
    // Scalar returns text, so counts are parsed before the lower-bound checks. Only minimums are
    // fixed here, not exact sizes.
    EXPECT_GE(std::stoi(c.Scalar("SELECT COUNT(*) FROM ugyfel")), 50);
    EXPECT_GE(std::stoi(c.Scalar("SELECT COUNT(*) FROM irsz")), 300);
    // Matching on both columns means a partner with a known postcode but the wrong city still
    // counts as missing.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM ugyfel u WHERE NOT EXISTS"
                       " (SELECT 1 FROM irsz z WHERE z.irsz = u.irsz AND z.varos = u.varos)"),
              "0");
    // Streaming the table name puts the failing table into the assertion message.
    for (const char* table : {"csoport", "tipus", "ugyintezo", "projekt", "munkaszam"})
        EXPECT_GE(std::stoi(c.Scalar(std::string("SELECT COUNT(*) FROM ") + table)), 4) << table;
}

TEST_F(DemoDataTest, EntriesAreNumberedPerYearWithoutGapsInDateOrder) {
    SchemaConnection c(db_);
    // A year survives the HAVING only if its numbers start at 1, the maximum equals the count and
    // none repeat, which together means exactly 1..n. For example, numbers 1, 2, 4 give a maximum
    // of 4 against a count of 3, so that year would drop out of the list.
    EXPECT_EQ(c.Scalar("SELECT GROUP_CONCAT(y ORDER BY y) FROM (SELECT YEAR(datum) y FROM iktato"
                       " GROUP BY y HAVING MIN(iktatoszam) = 1 AND MAX(iktatoszam) = COUNT(*)"
                       " AND COUNT(DISTINCT iktatoszam) = COUNT(*)) x"),
              "2024,2025,2026");
    // Each entry is paired with the next id. Any pair in which the later id carries an earlier
    // date is counted, so zero means dates never go backwards as ids rise.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM iktato a JOIN iktato b ON b.iktato = a.iktato + 1"
                       " WHERE b.datum < a.datum"),
              "0");
    // A comparison comes back as 1 or 0. Here 1 means the highest id equals the row count, which
    // for distinct ids from 1 leaves no gap.
    EXPECT_EQ(c.Scalar("SELECT MAX(iktato) = COUNT(*) FROM iktato"), "1");
    // The same cutoff is used for the overdue count below. Every entry must fall before it.
    EXPECT_EQ(c.Scalar("SELECT MAX(datum) < '2026-12-12' FROM iktato"), "1");
    EXPECT_EQ(c.Scalar("SELECT GROUP_CONCAT(ev ORDER BY ev) FROM iktatoev"), "2024,2025,2026");
}

TEST_F(DemoDataTest, EntriesCoverEveryStatusOverdueWarningsAndDeletions) {
    SchemaConnection c(db_);
    // Live entries per year, direction and status: incoming in 1, 2 and 3,
    // outgoing in 1 and 3, in every year.
    EXPECT_EQ(c.Scalar("SELECT GROUP_CONCAT(k ORDER BY k) FROM (SELECT DISTINCT"
                       " CONCAT(irany, '/', statusz) k FROM iktato WHERE torolve = 'N') x"),
              "1/1,1/2,1/3,2/1,2/3");
    // Three years times the five direction/status pairs above gives 15. Fewer would mean some pair
    // is missing in some year.
    EXPECT_EQ(c.Scalar("SELECT COUNT(DISTINCT YEAR(datum), irany, statusz) FROM iktato"
                       " WHERE torolve = 'N'"),
              "15");
    // An entry counts as overdue when it is live, not yet in status 3, and payable before the
    // cutoff.
    const int overdue =
        std::stoi(c.Scalar("SELECT COUNT(*) FROM iktato WHERE torolve = 'N' AND statusz < 3"
                           " AND dat_fizhat < '2026-12-12'"));
    EXPECT_GE(overdue, 10);
    // The <> '' test also rejects NULL text, since NULL <> '' is not true.
    EXPECT_GE(std::stoi(c.Scalar("SELECT COUNT(*) FROM iktato WHERE dat_figy IS NOT NULL"
                                 " AND figy_szoveg <> '' AND torolve = 'N'")),
              10);
    // Deleted entries: status 0, and a log row for the deletion besides the save.
    EXPECT_GE(std::stoi(c.Scalar("SELECT COUNT(*) FROM iktato WHERE torolve = 'I'")), 5);
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM iktato WHERE torolve = 'I' AND statusz <> 0"), "0");
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM iktato i WHERE torolve = 'I' AND"
                       " (SELECT COUNT(*) FROM iktnaplo n WHERE n.iktato = i.iktato) < 2"),
              "0");
    // Every entry was saved once at least; every paid incoming entry was
    // approved first; every log names a user of the demo.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM iktato i WHERE NOT EXISTS"
                       " (SELECT 1 FROM iktnaplo n WHERE n.iktato = i.iktato)"),
              "0");
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM iktato i WHERE irany = 1 AND statusz = 3 AND NOT EXISTS"
                       " (SELECT 1 FROM vw_statusznaplo n WHERE n.iktato = i.iktato AND n.statusz = 2)"),
              "0");
    // The logs are checked against felhasznalo_nev, the display name, not against the login in
    // felhasznalo.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM (SELECT felhasznalo FROM iktnaplo UNION"
                       " SELECT felhasznalo FROM statusznaplo) x WHERE felhasznalo NOT IN"
                       " (SELECT felhasznalo_nev FROM felhasznalo)"),
              "0");
}

TEST_F(DemoDataTest, LoadsTheSameEveryTime) {
    // A second, independent load is compared with the suite's database, so differences between
    // runs show up as a mismatch.
    const std::string again = CreateTestDatabase("schema_demo2", true, true);
    SchemaConnection a(db_), b(again);
    // The fingerprint is the entry count plus, for each of three tables, a sum of CRC32 over the
    // joined columns of every row. Because it is a sum, row order does not matter; only the
    // content does.
    const std::string sum =
        "SELECT CONCAT_WS(',', (SELECT COUNT(*) FROM iktato),"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktato, iktatoszam, datum, ugyfel, szamlaszam,"
        "  szamlaertek, statusz, torolve, dat_fizhat, dat_figy, megjegyzes))) FROM iktato),"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktato, felhasznalo, datum))) FROM iktnaplo),"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktato, statusz, felhasznalo, datum, megjegyzes)))"
        "  FROM statusznaplo))";
    EXPECT_EQ(a.Scalar(sum), b.Scalar(sum));
    // EXPECT_EQ does not stop the test, so the copy is dropped even when the sums differ.
    DropTestDatabase(again);
}

}  // namespace
