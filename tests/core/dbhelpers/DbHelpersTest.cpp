// The helpers on the shared connection: single values with their default and
// NULL rules, ids, names, lists, record position, number formats and the
// delimited lines, all against a real server.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AppState.h"
#include "CodePage.h"
#include "ConnectionSetup.h"
#include "DataSetOutput.h"
#include "DbHelpersTestSupport.h"
#include "Lookups.h"
#include "SharedConnection.h"
#include "TFieldFormats.h"
#include "TestServer.h"
#include "TmySQLDirectQuery.h"
#include "TmySQLQuery.h"
#include "TmySQLTable.h"

namespace {

// Converts a UTF-8 literal to the Windows-1250 bytes the helpers hand back, so expectations can be
// written as ordinary source text and still compare equal to program texts.
std::string U(const char* utf8) { return Utf8ToCp1250(utf8); }

// Each test gets its own HelperDatabase, made the shared connection, and SetUp seeds it: row 2 of
// szamok is NULL in every column, and in csoport id 2 has a NULL name while id 7 holds a letter
// whose byte differs between latin2 and Windows-1250.
class DbHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // db is a member, so it is already built when SetUp runs; both tables live in that
        // database only and are gone with it.
        RunSqlText(db.Name(),
                   "CREATE TABLE szamok (id INT PRIMARY KEY, n INT NULL, t VARCHAR(30) NULL, d DATETIME NULL);"
                   "INSERT INTO szamok VALUES (1, 42, 'Árvíztűrő', '2024-03-05 10:20:30'),"
                   " (2, NULL, NULL, NULL), (3, -7, 'x', '2024-03-05 00:00:00');"
                   "CREATE TABLE csoport (csoport INT PRIMARY KEY, csoport_nev VARCHAR(30) NULL);"
                   "INSERT INTO csoport VALUES (1, 'Beszerzés'), (2, NULL), (7, 'Šárka');");
    }
    HelperDatabase db{"dbhelpers"};
};

TEST_F(DbHelpers, ScalarsGiveTheDefaultOnlyWithoutARow) {
    // march5 is the date alone, a whole day count. Row 1 adds 10:20:30 as a fraction of a day,
    // while row 3's midnight adds nothing, so its expected value is march5 itself.
    const TDateTime march5 = EncodeDate(2024, 3, 5);
    struct Case {
        const char* where;
        int asInt;
        std::string asText;
        TDateTime asDate;
    } cases[] = {
        {"id = 1", 42, U("Árvíztűrő"), march5 + EncodeTime(10, 20, 30)},
        {"id = 3", -7, "x", march5},
        {"id = 2", 0, "", 0},             // NULL: 0, "", day 0, not the default
        {"id = 99", -1, "nincs", 12345},  // no row: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The leading blank lets each SELECT be glued on directly, e.g. "SELECT n" + from gives
        // "SELECT n FROM szamok WHERE id = 3", which should return -7.
        const std::string from = std::string(" FROM szamok WHERE ") + c.where;
        EXPECT_EQ(QueryInt("SELECT n" + from, -1), c.asInt);
        EXPECT_EQ(QueryStr("SELECT t" + from, "nincs"), c.asText);
        // TDateTime is compared as a floating day count, hence the double comparison.
        EXPECT_DOUBLE_EQ(QueryDateTime("SELECT d" + from, 12345), c.asDate);
    }
    // ServerDate should equal the server's own CURDATE read back, and the lower bound makes sure
    // it is neither day 0 nor the -1 default.
    EXPECT_DOUBLE_EQ(ServerDate(), QueryDateTime("SELECT CURDATE()", -1));
    EXPECT_GT(ServerDate(), EncodeDate(2020, 1, 1));
}

TEST_F(DbHelpers, ExecSqlRunsStatementsAndErrorsReachTheCaller) {
    // Only rows 1 and 3 have a non-NULL n, so two rows are affected and row 1 goes from 42 to 43.
    EXPECT_EQ(ExecSql("UPDATE szamok SET n = n + 1 WHERE n IS NOT NULL"), 2);
    EXPECT_EQ(QueryInt("SELECT n FROM szamok WHERE id = 1", 0), 43);
    EXPECT_THROW(ExecSql("UPDATE nincsilyen SET a = 1"), std::exception);
}

// NextId takes the column's maximum plus one and ignores NULLs: an empty table gives 1, and 5, 12,
// NULL give 12 + 1 = 13. When no table is given, or an empty one, the column's own name serves as
// the table. szamok's ids reach 3, so it gives 4, and a table that does not exist throws.
TEST_F(DbHelpers, NextIdIsMaxPlusOneAndOneForAnEmptyTable) {
    RunSqlText(db.Name(), "CREATE TABLE iktato (iktato INT NULL)");
    EXPECT_EQ(NextId("iktato", ""), 1);
    RunSqlText(db.Name(), "INSERT INTO iktato VALUES (5), (12), (NULL)");
    EXPECT_EQ(NextId("iktato"), 13);
    EXPECT_EQ(NextId("id", "szamok"), 4);
    EXPECT_THROW(NextId("nincs", ""), std::exception);
}

// Only a missing id falls back to the given text. A row whose name is NULL yields "", not "?".
TEST_F(DbHelpers, LookupNameOfMissingIdAndNullName) {
    EXPECT_EQ(LookupName(1, "csoport", "?"), U("Beszerzés"));
    EXPECT_EQ(LookupName(7, "csoport", "?"), U("Šárka"));
    EXPECT_EQ(LookupName(2, "csoport", "?"), "");
    EXPECT_EQ(LookupName(99, "csoport", "?"), "?");
}

// The list keeps what it held ("elso") and the query's rows are appended after it. An empty result
// adds nothing, and a failing query throws.
TEST_F(DbHelpers, FillListFromSqlAppendsProgramTexts) {
    std::vector<std::string> list{"elso"};
    FillListFromSql(list, "SELECT csoport_nev FROM csoport ORDER BY csoport");
    // NULL as "", and letters whose byte differs between latin2 and
    // Windows-1250 (Š) arrive as program texts.
    EXPECT_EQ(list, (std::vector<std::string>{"elso", U("Beszerzés"), "", U("Šárka")}));
    // After a successful fill and after a throwing one alike, the shared direct query is left
    // closed.
    EXPECT_FALSE(QryDirect().Active());
    FillListFromSql(list, "SELECT csoport_nev FROM csoport WHERE csoport > 100");
    EXPECT_EQ(list.size(), 4u);
    EXPECT_THROW(FillListFromSql(list, "SELECT nincs FROM csoport"), std::exception);
    EXPECT_FALSE(QryDirect().Active());
}

// The text is the record count, a colon, then the current row number: 3 rows with the cursor on
// the first after Open, and on the third after Last.
TEST_F(DbHelpers, RecordPosTextIsCountThenCurrentRow) {
    TmySQLTable table("Tbl");
    table.SetDatabase(&db.Db());
    table.SetTableName("szamok");
    table.Open();
    EXPECT_EQ(RecordPosText(table), "3: 1");
    table.Last();
    EXPECT_EQ(RecordPosText(table), "3: 3");
    table.Close();
}

// Floating-point fields with no tag get FormatFt and those tagged 1 get FormatDb. A field with
// another tag keeps the format already set on it, and integer or text fields stay unformatted even
// when tagged 1.
TEST_F(DbHelpers, NumberFormatsFollowTheTagsOfFloatFields) {
    AppState.FormatFt = "### ### ##0.00";
    AppState.FormatDb = "0.###";
    TmySQLQuery query("Qry");
    query.SetDatabase(&db.Db());
    query.SetSQL(
        "SELECT 1 AS id, 1234567.891 AS osszeg, CAST(2.5 AS DOUBLE) AS db, "
        "CAST(3.25 AS DOUBLE) AS egyeb, 'x' AS szoveg");
    query.Open();
    TFieldFormats formats;
    formats.SetTag("db", 1);
    formats.SetTag("egyeb", 2);
    formats.SetTag("szoveg", 1);
    formats.SetDisplayFormat("egyeb", "0.0");
    ApplyNumberFormats(query, formats);
    EXPECT_EQ(formats.DisplayFormat("osszeg"), AppState.FormatFt);
    EXPECT_EQ(formats.DisplayFormat("db"), AppState.FormatDb);
    EXPECT_EQ(formats.DisplayFormat("egyeb"), "0.0");  // other tags keep theirs
    EXPECT_EQ(formats.DisplayFormat("id"), "");        // not floating point
    EXPECT_EQ(formats.DisplayFormat("szoveg"), "");
    // 1234567.891 under "### ### ##0.00" is rounded to two decimals, grouped by blanks and written
    // with a decimal comma, giving "1 234 567,89". 2.5 under "0.###" drops the unused optional
    // digits, giving "2,5".
    EXPECT_EQ(formats.DisplayText(query.FieldByName("osszeg")), "1 234 567,89");
    EXPECT_EQ(formats.DisplayText(query.FieldByName("db")), "2,5");
    EXPECT_EQ(formats.DisplayText(query.FieldByName("szoveg")), "x");
}

// The calls show the flags in order: header, row numbers, UTF-8 output, then the separator and a
// ';'-list of fields to leave out. Lines are appended, and every value, the last included, is
// followed by the separator.
TEST_F(DbHelpers, DataSetToLinesWritesHeaderRowNumbersAndCleanedValues) {
    RunSqlText(db.Name(),
               "CREATE TABLE sorok (id INT PRIMARY KEY, nev VARCHAR(20), rejtett VARCHAR(5), osszeg DOUBLE);"
               "INSERT INTO sorok VALUES (1, 'a;b', 'x', 1.5), (2, 'Ődön', 'y', NULL)");
    TmySQLQuery query("Qry");
    query.SetDatabase(&db.Db());
    query.SetSQL("SELECT id, nev, rejtett, osszeg FROM sorok ORDER BY id");
    query.Open();

    std::vector<std::string> lines{"marad"};
    DataSetToLines(query, lines, true, true, false, ';', "rejtett");
    // A ';' inside a value becomes ',', so "a;b" cannot split the line. A NULL is written as
    // nothing between two separators.
    EXPECT_EQ(lines, (std::vector<std::string>{"marad", "id;nev;osszeg;", "1;1;a,b;1,5;", U("2;2;Ődön;;")}));

    lines.clear();
    DataSetToLines(query, lines, false, false, true, '\t', "");
    // The ';' in the value becomes ',' here too, even with a tab separator.
    EXPECT_EQ(lines, (std::vector<std::string>{"1\ta,b\tx\t1,5\t", "2\tŐdön\ty\t\t"}));  // UTF-8

    lines.clear();
    DataSetToLines(query, lines, true, false, false, ';', "id;osszeg");
    EXPECT_EQ(lines, (std::vector<std::string>{"nev;rejtett;", "a,b;x;", U("Ődön;y;")}));
}

// Only digits, optionally framed by blanks, and only 0 to 65535 count as a port. Signs, decimals,
// letters and the empty text are refused.
TEST(ConnectionProbePort, OnlyAWholeNumberFrom0To65535IsAPort) {
    const struct {
        const char* text;
        bool ok;
        unsigned port;
    } cases[] = {{"3306", true, 3306}, {" 3307 ", true, 3307}, {"0", true, 0},   {"65535", true, 65535},
                 {"", false, 0},       {"65536", false, 0},    {"-1", false, 0}, {"33a6", false, 0},
                 {"3306.0", false, 0}, {"+3306", false, 0}};
    for (const auto& c : cases) {
        // 12345 serves as a sentinel: a refused text must leave the output untouched, while an
        // accepted one overwrites it.
        unsigned port = 12345;
        EXPECT_EQ(ParsePort(c.text, port), c.ok) << c.text;
        EXPECT_EQ(port, c.ok ? c.port : 12345u) << c.text;
    }
}

}  // namespace
