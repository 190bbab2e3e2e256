// What the program relies on the server for: column defaults, the register
// identifier, the name columns of the views, the totals panel and the
// status-step procedure — read through a latin2 connection, as the program
// reads them, so that every Hungarian text is also a check of the encoding.
#include <gtest/gtest.h>

#include <string>

#include "SchemaConnection.h"
#include "TestServer.h"

namespace {

// Like the merge tests, each test gets its own empty database, created in SetUp and dropped in
// TearDown.
class SchemaBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = CreateTestDatabase("schema_behaviour", true);
        c_ = std::make_unique<SchemaConnection>(db_);
    }
    void TearDown() override {
        c_.reset();
        DropTestDatabase(db_);
    }

    std::string db_;
    std::unique_ptr<SchemaConnection> c_;
};

TEST_F(SchemaBehaviourTest, ServerFillsTheDeletionMarkAndTheLogTime) {
    // torolve is not given, so the 'N' read back must come from the server.
    c_->Exec("INSERT INTO iktato (iktatoszam, alszam, irany, datum) VALUES (1, 1, 1, '2024-05-06')");
    EXPECT_EQ(c_->Scalar("SELECT torolve FROM vw_iktato"), "N");

    // No datum is given. The five-second tolerance allows for time spent between the insert and
    // the check.
    c_->Exec("INSERT INTO iktnaplo (iktato, felhasznalo) VALUES (1, 'Kertész Anna')");
    EXPECT_EQ(c_->Scalar("SELECT ABS(TIMESTAMPDIFF(SECOND, datum, NOW())) <= 5 FROM iktnaplo"), "1");
}

TEST_F(SchemaBehaviourTest, RegisterIdentifierPadsToFiveDigitsButNeverCuts) {
    struct Case {
        const char* datum;
        int number;
        int sub;
        const char* expected;
    };
    // Numbers are padded to five digits (42 becomes 00042), but 100000 and 1234567 stay whole. The
    // sub-number after the dash is never padded.
    const Case cases[] = {
        {"2024-03-05", 42, 1, "2024/00042-1"},          {"2024-12-31", 1, 1, "2024/00001-1"},
        {"2025-01-01", 99999, 2, "2025/99999-2"},       {"2024-03-05", 100000, 1, "2024/100000-1"},
        {"2026-07-01", 1234567, 12, "2026/1234567-12"},
    };
    for (const Case& k : cases) {
        // Only one row exists at a time, so Scalar reads that row's identifier.
        c_->Exec("DELETE FROM iktato");
        c_->Exec("INSERT INTO iktato (iktatoszam, alszam, irany, datum, statusz) VALUES (" + std::to_string(k.number) +
                 ", " + std::to_string(k.sub) + ", 1, '" + k.datum + "', 1)");
        EXPECT_EQ(c_->Scalar("SELECT iktatoaz FROM vw_iktato"), k.expected);
    }
    // Sorting by the identifier orders by year, then number.
    c_->Exec("DELETE FROM iktato");
    // Because padding gives every number below 100000 the same width, text order becomes year,
    // then number. So 00120 of 2024 sorts first, and 00009 sorts before 00010.
    c_->Exec(
        "INSERT INTO iktato (iktatoszam, alszam, datum) VALUES"
        " (10, 1, '2025-02-01'), (9, 1, '2025-01-15'), (120, 1, '2024-12-30')");
    EXPECT_EQ(c_->Scalar("SELECT GROUP_CONCAT(iktatoaz ORDER BY iktatoaz) FROM vw_iktato"),
              "2024/00120-1,2025/00009-1,2025/00010-1");
}

TEST_F(SchemaBehaviourTest, RegisterViewNamesReferencedRowsAndKeepsOrphans) {
    c_->Exec("INSERT INTO tipus (tipus, tipus_nev) VALUES (1, 'Számla')");
    c_->Exec("INSERT INTO ugyintezo (ugyintezo, ugyintezo_nev) VALUES (1, 'Kiss Péter')");
    c_->Exec("INSERT INTO ugyfel (ugyfel, ugyfel_nev) VALUES (1, 'Tűzkő Kft.')");
    c_->Exec("INSERT INTO csoport (csoport, csoport_nev) VALUES (1, 'Üzemeltetés')");
    c_->Exec("INSERT INTO fiztip (fiztip, fiztip_nev, torolve) VALUES (1, 'Átutalás', 'N')");
    // Entry 2 uses 9 for type, clerk, partner, group and payment method, none of which exist.
    c_->Exec(
        "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, tipus, datum, ugyintezo, ugyfel,"
        " csoport, statusz, fiztip) VALUES"
        " (1, 1, 1, 1, 1, '2024-01-02', 1, 1, 1, 2, 1),"
        " (2, 2, 1, 2, 9, '2024-01-03', 9, 9, 9, 3, 9)");
    const auto rows = c_->Query(
        "SELECT irany_nev, tipus_nev, ugyintezo_nev, ugyfel_nev, csoport_nev, statusz_nev,"
        " fiztip_nev FROM vw_iktato ORDER BY iktato");
    // ASSERT ends the test on a wrong size, so rows[1] below is never read out of range.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (SqlRow{"Bejövő", "Számla", "Kiss Péter", "Tűzkő Kft.", "Üzemeltetés", "Fizethető", "Átutalás"}));
    // Entry 2 refers to rows that do not exist: it is still listed, unnamed.
    EXPECT_EQ(rows[1],
              (SqlRow{"Kimenő", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Fizetve", std::nullopt}));
}

TEST_F(SchemaBehaviourTest, SmallViewsComposeAddressesAndHideRetiredPaymentMethods) {
    c_->Exec(
        "INSERT INTO ugyfel (ugyfel, ugyfel_nev, irsz, varos, cim) VALUES"
        " (1, 'Teljes', '8200', 'Veszprém', 'Óváros tér 9.'),"
        " (2, 'Cím nélkül', '8420', 'Zirc', NULL), (3, 'Üres', NULL, '', NULL)");
    // The trailing '|' shows that the empty partner yields an empty string, not NULL. GROUP_CONCAT
    // skips NULLs and would have dropped that separator.
    EXPECT_EQ(c_->Scalar("SELECT GROUP_CONCAT(cimstr ORDER BY ugyfel SEPARATOR '|')"
                         " FROM vw_ugyfel"),
              "8200 Veszprém, Óváros tér 9.|8420 Zirc|");

    c_->Exec(
        "INSERT INTO fiztip (fiztip, fiztip_nev, torolve) VALUES"
        " (1, 'Átutalás', 'N'), (2, 'Inkasszó', 'I'), (3, 'Készpénz', NULL)");
    // Only 'I' hides a method; the one with a NULL mark stays listed.
    EXPECT_EQ(c_->Scalar("SELECT GROUP_CONCAT(fiztip ORDER BY fiztip) FROM vw_fiztip"), "1,3");

    c_->Exec(
        "INSERT INTO tulajdonos (tulajdonos, irsz, varos, telefon) VALUES"
        " ('Bakonyér Vízmű Kft.', '8200', 'Veszprém', '+36 88 555 410')");
    // The view joins irsz and varos into one column.
    EXPECT_EQ(c_->Query("SELECT * FROM vw_tulajdonos").at(0),
              (SqlRow{"Bakonyér Vízmű Kft.", "8200 Veszprém", "+36 88 555 410"}));
}

TEST_F(SchemaBehaviourTest, TotalsPanelSumsThisYearsLiveEntriesPerDirectionStatusAndCurrency) {
    // The year is taken from the server's own clock, the same one the view uses.
    const std::string year = c_->Scalar("SELECT YEAR(CURDATE())");
    // A SQL expression rather than a literal, so the rows land in the server's current year
    // whenever the test runs.
    const std::string thisYear = "CONCAT(YEAR(CURDATE()), '-01-15')";
    c_->Exec(
        "INSERT INTO iktato (iktatoszam, irany, datum, penznem, szamlaertek, statusz, torolve)"
        " VALUES"
        " (1, 2, " +
        thisYear +
        ", 'HUF', 500, 3, 'N'),"
        " (2, 1, " +
        thisYear +
        ", 'HUF', 100, 1, 'N'),"
        " (3, 1, " +
        thisYear +
        ", 'HUF', 250.5, 1, 'N'),"
        " (4, 1, " +
        thisYear +
        ", 'EUR', 40, 1, 'N'),"
        " (5, 1, " +
        thisYear +
        ", 'HUF', 70, 2, 'N'),"
        " (6, 1, " +
        thisYear +
        ", 'HUF', 9999, 0, 'I'),"
        " (7, 1, CURDATE() - INTERVAL 1 YEAR, 'HUF', 8888, 1, 'N')");
    const auto rows = c_->Query("SELECT * FROM vw_ossz");
    // The trace: HUF entries 2 and 3 give 100 + 250.5 = 350.5. Entry 6 is deleted and entry 7 is
    // last year's, so neither shows. The rows are listed in the order the view returns them.
    const std::vector<SqlRow> expected = {
        {"1", "Bejövő " + year + " HUF", "Beérkezett", "350.5", "1"},
        {"1", "Bejövő " + year + " EUR", "Beérkezett", "40", "1"},
        {"1", "Bejövő " + year + " HUF", "Fizethető", "70", "2"},
        {"2", "Kimenő " + year + " HUF", "Fizetve", "500", "3"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(SchemaBehaviourTest, StatusStepChangesTheEntryAndIsLoggedWithItsIdentifier) {
    c_->Exec(
        "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, datum, statusz) VALUES"
        " (5, 42, 1, 1, '2024-03-05', 1), (6, 43, 1, 1, '2024-03-05', 0)");
    // The deletion mark is set directly, giving a deleted entry for the last refusal below.
    c_->Exec("UPDATE iktato SET torolve = 'I' WHERE iktato = 6");
    // The remark has double quotes, an apostrophe and ő/ű. The CALL doubles the apostrophe as SQL
    // requires, and reading it back whole checks the latin2 round trip.
    const std::string comment = "Kifizetés őszi ütemezéssel, az \"űrlap\" szerint: O'Brien";
    c_->Exec(
        "CALL sp_setstatusz(5, 'Szabó Gergely', 2,"
        " 'Kifizetés őszi ütemezéssel, az \"űrlap\" szerint: O''Brien')");
    // The empty remark is kept as an empty string, as the second expected row shows.
    c_->Exec("CALL sp_setstatusz(5, 'Fehér Zsófia', 3, '')");
    EXPECT_EQ(c_->Scalar("SELECT statusz FROM iktato WHERE iktato = 5"), "3");
    const auto log = c_->Query(
        "SELECT iktato, statusz, felhasznalo, statusz_nev, iktatoaz, megjegyzes,"
        " ABS(TIMESTAMPDIFF(SECOND, datum, NOW())) <= 5 FROM vw_statusznaplo ORDER BY statusznaplo");
    const std::vector<SqlRow> expected = {
        {"5", "2", "Szabó Gergely", "Fizethető", "2024/00042-1", comment, "1"},
        {"5", "3", "Fehér Zsófia", "Fizetve", "2024/00042-1", "", "1"},
    };
    EXPECT_EQ(log, expected);

    // Refusals leave the entry and the log as they were; the messages reach
    // a latin2 client intact.
    struct Refusal {
        const char* call;
        const char* message;
    };
    // 4 and 0 fall outside the status range, 777 does not exist, and 6 is deleted.
    const Refusal refusals[] = {
        {"CALL sp_setstatusz(5, 'x', 4, '')", "Érvénytelen státusz: csak 1, 2 vagy 3 lehet."},
        {"CALL sp_setstatusz(5, 'x', 0, '')", "Érvénytelen státusz: csak 1, 2 vagy 3 lehet."},
        {"CALL sp_setstatusz(777, 'x', 1, '')", "Nincs ilyen tétel."},
        {"CALL sp_setstatusz(6, 'x', 1, '')", "Törölt tétel státusza nem módosítható."},
    };
    for (const Refusal& r : refusals) {
        const SqlError e = c_->ExpectError(r.call);
        EXPECT_EQ(e.Code(), 1644u) << r.call;
        EXPECT_STREQ(e.what(), r.message) << r.call;
    }
    // After the refusals, both entries keep their status and only the two earlier log rows remain.
    EXPECT_EQ(c_->Scalar("SELECT statusz FROM iktato WHERE iktato = 5"), "3");
    EXPECT_EQ(c_->Scalar("SELECT statusz FROM iktato WHERE iktato = 6"), "0");
    EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM statusznaplo"), "2");
}

}  // namespace
