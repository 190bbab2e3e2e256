// The data-only dump: its exact text, the split of large tables, and the
// round trip of awkward values and of the demo register through the plain
// mariadb client.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "DatabaseDump.h"
#include "DbHelpersTestSupport.h"
#include "TestServer.h"
#include "TmySQLTable.h"

namespace {

// Counts non-overlapping occurrences. what must not be empty, since an empty needle would be found
// at the same place forever.
int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// table is the cursor DumpDatabase reads through. SetUp points it at the source database and
// TearDown closes it, so a test may point it elsewhere, as the demo test does.
class DatabaseDump : public ::testing::Test {
protected:
    void SetUp() override { table.SetDatabase(&source.Db()); }
    void TearDown() override { table.Close(); }

    // Dumps source into a file, loads it with the plain client into a fresh
    // database made by ddl and compares every table's checksum.
    void ExpectRoundTrip(const std::string& ddl, bool schema = false) {
        const std::string path = TempFilePath("mentes.sql");
        DumpDatabase(table, path);
        const std::string target = CreateTestDatabase("dumpdst", schema);
        if (!ddl.empty()) RunSqlText(target, ddl);
        // The target database is dropped on both paths: after a throw it is removed and the
        // exception is rethrown.
        try {
            LoadScriptWithClient(target, path);
            EXPECT_EQ(TableChecksums(target), TableChecksums(source.Name()));
        } catch (...) {
            DropTestDatabase(target);
            throw;
        }
        DropTestDatabase(target);
    }

    HelperDatabase source{"dumpsrc"};
    TmySQLTable table{"Tbl"};
};

// The expected script shows the format. Tables come in name order, each with a TRUNCATE and then
// one INSERT IGNORE with lower-case column names and one row per line. Lines end in CR LF and each
// table is followed by a blank line. The empty table gets only its TRUNCATE, and the view gets
// nothing.
TEST_F(DatabaseDump, WritesTheExactScriptWithoutViewsAndReportsProgress) {
    RunSqlText(source.Name(),
               "CREATE TABLE t (A INT, B VARCHAR(10), C VARCHAR(10));"
               "INSERT INTO t VALUES (1, 'x', NULL), (2, 'y''s', 'z');"
               "CREATE TABLE e (id INT PRIMARY KEY);"
               "CREATE VIEW v AS SELECT * FROM t;");
    const std::string path = TempFilePath("mentes.sql");
    std::vector<std::pair<int, int>> progress;
    DumpDatabase(table, path, [&](int position, int count) { progress.emplace_back(position, count); });

    EXPECT_EQ(ReadFileBytes(path),
              "TRUNCATE e;\r\n"
              "\r\n"
              "TRUNCATE t;\r\n"
              "INSERT IGNORE INTO t (a,b,c) VALUES\r\n"
              "(1,'x',NULL),\r\n"
              "(2,'y''s','z');\r\n"
              "\r\n");
    // Progress is reported as (position, count) over the two tables: 0 and then 1 as each table
    // starts, then a final call with position 0.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {0, 2}}));
    // The dump leaves the table object closed.
    EXPECT_FALSE(table.Active());
    // An empty table yields no INSERT text at all.
    EXPECT_EQ(DumpTableInserts(table, "e"), "");
}

TEST_F(DatabaseDump, KeepsATableOf250RowsInOneStatement) {
    RunSqlText(source.Name(),
               "CREATE TABLE k (id INT PRIMARY KEY, nev VARCHAR(20));"
               "INSERT INTO k SELECT seq, CONCAT('nev', seq) FROM seq_1_to_250;");
    const std::string text = DumpTableInserts(table, "k");
    EXPECT_EQ(CountOf(text, "INSERT IGNORE INTO k (id,nev) VALUES"), 1);
    // Header plus 250 rows make 251 lines joined by 250 CR LF pairs. The last row ends with ");"
    // and no line break.
    EXPECT_EQ(CountOf(text, "\r\n"), 250);  // header + 250 rows
    EXPECT_EQ(text.substr(text.size() - 15), "(250,'nev250');");
}

TEST_F(DatabaseDump, SplitsALargeTableIntoStatementsBelowThePacketLimit) {
    RunSqlText(source.Name(),
               "CREATE TABLE nagy (id INT PRIMARY KEY, szoveg VARCHAR(1000));"
               "INSERT INTO nagy SELECT seq, REPEAT(CHAR(65 + seq % 26), 900) FROM seq_1_to_3000;");
    const std::string text = DumpTableInserts(table, "nagy");
    const std::string header = "INSERT IGNORE INTO nagy (id,szoveg) VALUES\r\n";
    ASSERT_EQ(text.compare(0, header.size(), header), 0);
    std::vector<size_t> starts;
    for (size_t at = text.find(header); at != std::string::npos; at = text.find(header, at + 1)) starts.push_back(at);
    ASSERT_GE(starts.size(), 3u);
    // A closing start two bytes past the end lets the last statement be cut like the others. Each
    // of the others drops the CR LF before the next header.
    starts.push_back(text.size() + 2);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const std::string statement = text.substr(starts[i], starts[i + 1] - starts[i] - 2);
        EXPECT_LE(statement.size(), kDumpStatementBytes);
        EXPECT_EQ(statement.back(), ';');
        // A ";" line end inside a statement would mean two statements had been merged, so none may
        // occur.
        EXPECT_EQ(CountOf(statement, ";\r\n"), 0);
    }
    // Inside a statement, rows end with "),\r\n", while the last row of each statement ends with
    // ");". Adding the statement count to the first kind therefore gives all 3000 rows.
    EXPECT_EQ(CountOf(text, "),\r\n") + static_cast<int>(starts.size()) - 1, 3000);
    ExpectRoundTrip("CREATE TABLE nagy (id INT PRIMARY KEY, szoveg VARCHAR(1000));");
}

TEST_F(DatabaseDump, AwkwardValuesComeBackExactly) {
    // The values cover quotes, backslashes, line breaks, NUL and Ctrl-Z, zero dates, extreme
    // numbers, binary and bit columns, empty strings and NULL in every column.
    const std::string ddl =
        "CREATE TABLE ertekek (id INT PRIMARY KEY, szoveg VARCHAR(100) NULL, hosszu TEXT NULL,"
        " datum DATE NULL, ido DATETIME NULL, bel TIME NULL, lebego DOUBLE NULL, penz DECIMAL(15,2) NULL,"
        " nagy BIGINT NULL, jelzo ENUM('N','Y') NULL, bajt BLOB NULL, bit8 BIT(8) NULL, ev YEAR NULL);";
    RunSqlText(
        source.Name(),
        ddl +
            "INSERT INTO ertekek VALUES"
            " (1, 'O''Brien \\\\ back\\\\slash', 'sor1\\r\\nsor2\\nsor3\\rvege', '2024-02-29',"
            "  '2024-12-31 23:59:58', '10:20:30', 0.1, 1234567890123.45, -9007199254740993, 'Y',"
            "  X'00FF27005C0D0A', b'10100101', 2024),"
            " (2, 'NUL:\\0: ctrlZ:\\Z: tab:\\t:', 'árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP', '0000-00-00',"
            "  '0000-00-00 00:00:00', '00:00:00', -1.5e-10, -0.05, 0, 'N', X'', b'0', 1999),"
            " (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (4, '', '', '1900-01-01', '1899-12-31 12:00:00', '23:59:59', 1e20, 99.99, 1, 'Y', NULL, NULL, NULL),"
            " (5, ',;''\"`%_', 'a,b', '2000-01-01', '2000-01-01 00:00:01', NULL, 12345.678, 1.10, 2, NULL,"
            "  NULL, NULL, NULL);");
    const std::string text = DumpTableInserts(table, "ertekek");
    // Text literals keep doubled quotes and backslash escapes, and dates, zero dates included, are
    // written as quoted text.
    EXPECT_NE(text.find("'O''Brien \\\\ back\\\\slash'"), std::string::npos) << text;
    EXPECT_NE(text.find("'sor1\\r\\nsor2\\nsor3\\rvege'"), std::string::npos);
    EXPECT_NE(text.find("'2024-02-29','2024-12-31 23:59:58','10:20:30'"), std::string::npos);
    EXPECT_NE(text.find("'0000-00-00','0000-00-00 00:00:00'"), std::string::npos);
    EXPECT_EQ(text.find('\0'), std::string::npos);  // the plain client refuses raw NUL bytes
    ExpectRoundTrip(ddl);
}

TEST_F(DatabaseDump, TheDemoRegisterReloadsIntoAnEmptySchema) {
    // demo is a HelperDatabase built with both extra flags set, and it holds the demo register
    // dumped below.
    HelperDatabase demo{"dumpdemo", true, true};
    table.SetDatabase(&demo.Db());
    const std::string path = TempFilePath("demo.sql");
    DumpDatabase(table, path);
    const std::string script = ReadFileBytes(path);
    EXPECT_EQ(script.compare(0, 9, "TRUNCATE "), 0);  // no byte-order mark
    EXPECT_EQ(script.find("vw_iktato"), std::string::npos);
    // Every LF belongs to a CR LF pair.
    EXPECT_EQ(CountOf(script, "\n"), CountOf(script, "\r\n"));
    const std::string target = CreateTestDatabase("dumpdst", true);
    LoadScriptWithClient(target, path);
    const std::string expected = TableChecksums(demo.Name());
    EXPECT_EQ(TableChecksums(target), expected);
    // More than fifteen checksum lines show that the comparison covers real tables.
    EXPECT_GT(CountOf(expected, "\n"), 15);
    DropTestDatabase(target);
}

TEST_F(DatabaseDump, AFileThatCannotBeCreatedIsAnError) {
    RunSqlText(source.Name(), "CREATE TABLE t (a INT)");
    try {
        DumpDatabase(table, "/nincs/ilyen/mappa/mentes.sql");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The error text names the path that could not be created.
        EXPECT_NE(std::string(e.what()).find("/nincs/ilyen/mappa/mentes.sql"), std::string::npos);
    }
}

}  // namespace
