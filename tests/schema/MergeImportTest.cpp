// The merge and import procedures: what they do to the register and its log,
// and that each refusal changes nothing and says why in Hungarian.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "SchemaConnection.h"
#include "TestServer.h"

namespace {

// Each test gets a fresh, empty database from SetUp and loses it in TearDown, so no rows carry
// over between tests.
class MergeImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = CreateTestDatabase("schema_merge", true);
        c_ = std::make_unique<SchemaConnection>(db_);
    }
    void TearDown() override {
        // c_ is released first, so the drop runs with no session of this fixture still open on the
        // database.
        c_.reset();
        DropTestDatabase(db_);
    }

    // id, number, direction, partner, currency, amount, status, deleted, remark
    void Entry(int id, int number, int irany, int ugyfel, const char* penznem, double amount, int statusz,
               const char* torolve = "N", const char* megjegyzes = "NULL") {
        // megjegyzes is pasted in as raw SQL, so callers pass a quoted literal or the default
        // NULL. The date is always the same 2024 day and alszam is always 1.
        c_->Exec(
            "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, datum, ugyfel, penznem,"
            " szamlaertek, statusz, torolve, megjegyzes) VALUES (" +
            std::to_string(id) + ", " + std::to_string(number) + ", 1, " + std::to_string(irany) + ", '2024-04-10', " +
            std::to_string(ugyfel) + ", '" + penznem + "', " + Num(amount) + ", " + std::to_string(statusz) + ", '" +
            torolve + "', " + megjegyzes + ")");
    }

    // The C form of a number whatever the process locale (std::to_string
    // would write "1000,000000" under a Hungarian one).
    static std::string Num(double value) {
        // std::to_chars writes the shortest round-trip form, for example "250.5" for 250.5 and
        // "1000" for 1000. It adds no terminator, so the string is built from buffer up to
        // written.ptr.
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    }

    // Gives one line per entry (id, amount, status, deletion mark), ordered by id and joined by
    // '|'. A whole-register comparison then becomes a single string comparison.
    std::string Register() {
        return c_->Scalar(
            "SELECT GROUP_CONCAT(CONCAT_WS(' ', iktato, szamlaertek, statusz, torolve) ORDER BY iktato"
            " SEPARATOR '|') FROM iktato");
    }

    std::string db_;
    std::unique_ptr<SchemaConnection> c_;
};

TEST_F(MergeImportTest, MergeAddsTheAmountDeletesTheMergedEntryAndLogsBoth) {
    Entry(1, 42, 1, 7, "HUF", 1000, 1);
    Entry(2, 43, 1, 7, "HUF", 250.5, 0, "N", "'Második részlet'");
    // The trace: entry 1 gains 250.5 (1000 + 250.5 = 1250.5), while entry 2 becomes deleted with
    // status 0. Entry 2's remark gets entry 1's identifier placed before its own text.
    c_->Exec("CALL sp_osszevon(1, 2, 'Kertész Anna')");

    EXPECT_EQ(Register(), "1 1250.5 1 N|2 250.5 0 I");
    EXPECT_EQ(c_->Scalar("SELECT megjegyzes FROM iktato WHERE iktato = 2"),
              "Összevonva: 2024/00042-1; Második részlet");
    // The five-second window picks out only the log rows the merge itself wrote, one per entry.
    EXPECT_EQ(c_->Scalar("SELECT GROUP_CONCAT(iktato, ':', felhasznalo ORDER BY iktato)"
                         " FROM iktnaplo WHERE ABS(TIMESTAMPDIFF(SECOND, datum, NOW())) <= 5"),
              "1:Kertész Anna,2:Kertész Anna");
    // The merged entry keeps its number: numbering still counts it.
    EXPECT_EQ(c_->Scalar("SELECT MAX(iktatoszam) FROM iktato WHERE YEAR(datum) = 2024"), "43");
}

TEST_F(MergeImportTest, MergeKeepsTheRemarkWithinItsColumn) {
    // The remark already fills 100 characters, so the merge prefix pushes text past the column.
    // The checks require the prefix first and the length still at 100.
    const std::string longRemark(100, 'x');
    Entry(1, 42, 1, 7, "HUF", 10, 1);
    Entry(2, 43, 1, 7, "HUF", 20, 1, "N", ("'" + longRemark + "'").c_str());
    c_->Exec("CALL sp_osszevon(1, 2, 'Kertész Anna')");
    const std::string remark = c_->Scalar("SELECT megjegyzes FROM iktato WHERE iktato = 2");
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(remark.rfind("Összevonva: 2024/00042-1; xxx", 0), 0u) << remark;
    EXPECT_EQ(c_->Scalar("SELECT CHAR_LENGTH(megjegyzes) FROM iktato WHERE iktato = 2"), "100");
}

TEST_F(MergeImportTest, MergeRefusesWhatCannotBeJoined) {
    Entry(1, 1, 1, 7, "HUF", 100, 1);
    Entry(2, 2, 1, 8, "HUF", 200, 1);       // other partner
    Entry(3, 3, 1, 7, "HUF", 300, 2);       // approved for payment
    Entry(4, 4, 1, 7, "HUF", 400, 0, "I");  // deleted
    Entry(5, 5, 2, 7, "HUF", 500, 1);       // outgoing
    Entry(6, 6, 1, 7, "EUR", 600, 1);       // other currency
    // The snapshot is compared only after every refusal has run, so any partial change by any of
    // them shows up.
    const std::string before = Register();
    struct Case {
        const char* call;
        const char* message;
    };
    // Each case breaks one rule. A missing entry (99) and a deleted one (4) share a message, and
    // the status rule is tried in both argument orders.
    const Case cases[] = {
        {"CALL sp_osszevon(1, 1, 'x')", "Egy tétel önmagával nem vonható össze."},
        {"CALL sp_osszevon(1, 99, 'x')", "Nincs ilyen tétel: mindkét tételnek élőnek kell lennie."},
        {"CALL sp_osszevon(1, 4, 'x')", "Nincs ilyen tétel: mindkét tételnek élőnek kell lennie."},
        {"CALL sp_osszevon(1, 2, 'x')", "Eltérő ügyfelek."},
        {"CALL sp_osszevon(1, 3, 'x')", "Csak beérkezett státuszú tételek vonhatóak össze."},
        {"CALL sp_osszevon(3, 1, 'x')", "Csak beérkezett státuszú tételek vonhatóak össze."},
        {"CALL sp_osszevon(1, 5, 'x')", "Eltérő irányú tételek nem vonhatóak össze."},
        {"CALL sp_osszevon(1, 6, 'x')", "Eltérő pénznemű tételek nem vonhatóak össze."},
    };
    for (const Case& k : cases) {
        const SqlError e = c_->ExpectError(k.call);
        // Every refusal is raised with the same error code; the message tells them apart.
        EXPECT_EQ(e.Code(), 1644u) << k.call;
        EXPECT_STREQ(e.what(), k.message) << k.call;
    }
    EXPECT_EQ(Register(), before);
    // Nothing was logged before, so even a single stray log row would fail this.
    EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM iktnaplo"), "0");
}

TEST_F(MergeImportTest, ImportNumbersPerYearUnderTheCounterRowsAndEmptiesTheStagingTable) {
    c_->Exec("INSERT INTO ugyfel (ugyfel, ugyfel_nev) VALUES (1, 'Villanyerő Zrt.')");
    // The existing 2024 entries hold numbers 41 and 42. The deleted one keeps 42, so new 2024
    // numbers must start at 43.
    Entry(10, 41, 1, 1, "HUF", 1, 3);
    Entry(11, 42, 2, 1, "HUF", 1, 0, "I");  // deleted entries still hold their number
    // The first row names a user, the others leave it NULL. Partners are given either by name only
    // or by id only, and 'Újpartner Bt.' does not yet exist.
    c_->Exec(
        "INSERT INTO attoltes (irany, datum, ugyfel, ugyfel_nev, szamlaszam, szamlaertek,"
        " penznem, felhasznalo) VALUES"
        " (1, '2024-06-01', NULL, 'Villanyerő Zrt.', 'VE-1', 100, 'HUF', 'Tóth Bence'),"
        " (2, '2023-12-30', NULL, 'Újpartner Bt.', 'UP-1', 200, 'HUF', NULL),"
        " (1, '2024-05-01', NULL, 'Újpartner Bt.', 'UP-2', 300, 'EUR', NULL),"
        " (1, '2024-05-01', 1, NULL, 'VE-2', 400, 'HUF', NULL)");
    c_->Exec("CALL sp_attoltes()");

    // Ids continue from the highest, in date order; numbers continue within
    // each year (2024 from 42, 2023 from nothing).
    const auto rows = c_->Query(
        "SELECT iktato, iktatoaz, ugyfel_nev, szamlaszam, statusz, torolve, felhasznalo"
        " FROM vw_iktato WHERE iktato > 11 ORDER BY iktato");
    // The trace: the 2023-12-30 row is earliest, so it gets id 12 and, as its year's first, number
    // 1. The two 2024-05-01 rows take 43 and 44, and the 2024-06-01 row takes 45. Rows with no
    // user are logged as "Import".
    const std::vector<SqlRow> expected = {
        {"12", "2023/00001-1", "Újpartner Bt.", "UP-1", "1", "N", "Import"},
        {"13", "2024/00043-1", "Újpartner Bt.", "UP-2", "1", "N", "Import"},
        {"14", "2024/00044-1", "Villanyerő Zrt.", "VE-2", "1", "N", "Import"},
        {"15", "2024/00045-1", "Villanyerő Zrt.", "VE-1", "1", "N", "Tóth Bence"},
    };
    EXPECT_EQ(rows, expected);
    // The unknown partner is created once, even though two staging rows name it.
    EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM ugyfel WHERE ugyfel_nev = 'Újpartner Bt.'"), "1");
    EXPECT_EQ(c_->Scalar("SELECT GROUP_CONCAT(iktato, ':', felhasznalo ORDER BY iktnaplo) FROM iktnaplo"),
              "12:Import,13:Import,14:Import,15:Tóth Bence");
    EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM attoltes"), "0");
    // The IF gives the expected count: 2 when the current year is 2023 or 2024, otherwise 3.
    EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM iktatoev WHERE ev IN (2023, 2024, YEAR(CURDATE()))"),
              c_->Scalar("SELECT IF(YEAR(CURDATE()) IN (2023, 2024), 2, 3)"));
}

TEST_F(MergeImportTest, ImportRefusesAnEmptyOrFaultyStagingTableAndChangesNothing) {
    SqlError empty = c_->ExpectError("CALL sp_attoltes()");
    EXPECT_EQ(empty.Code(), 1644u);
    EXPECT_STREQ(empty.what(), "Nincs áttöltendő tétel.");

    // Each faulty row is paired with a valid one, so the import must refuse the whole batch. The
    // counts below confirm nothing was imported and both staging rows remain.
    const char* faulty[] = {
        "(NULL, '2024-01-01', 1, NULL)",  // no direction
        "(3, '2024-01-01', 1, NULL)",     // unknown direction
        "(1, NULL, 1, NULL)",             // no date
        "(1, '2024-01-01', NULL, '')",    // no partner
    };
    for (const char* row : faulty) {
        // Clearing first means each pass holds exactly the valid row plus one faulty row.
        c_->Exec("DELETE FROM attoltes");
        c_->Exec(
            "INSERT INTO attoltes (irany, datum, ugyfel, ugyfel_nev) VALUES"
            " (1, '2024-01-01', 1, NULL), " +
            std::string(row));
        const SqlError e = c_->ExpectError("CALL sp_attoltes()");
        EXPECT_STREQ(e.what(), "Hibás áttöltendő tétel: a dátum, az irány (1 vagy 2) és az ügyfél kötelező.") << row;
        EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM iktato"), "0") << row;
        EXPECT_EQ(c_->Scalar("SELECT COUNT(*) FROM attoltes"), "2") << row;
    }
}

}  // namespace
