// The installation script: it installs cleanly, more than once, and gives
// every table and view exactly the columns, kinds and lengths the program
// declares for them.
#include <gtest/gtest.h>

#include <string>

#include "SchemaConnection.h"
#include "TestServer.h"

namespace {

// The suite shares one database with the installation script loaded. Each test opens its own
// SchemaConnection to it, and rows a test inserts stay visible to the tests that run after it.
class SchemaInstallTest : public ::testing::Test {
protected:
    // The name gets the process id and a counter, so parallel test processes never share a
    // database.
    static void SetUpTestSuite() { db_ = CreateTestDatabase("schema_install", true); }
    static void TearDownTestSuite() { DropTestDatabase(db_); }

    // "name:kind(length)" for each column, in order, comma separated.
    static std::string Columns(SchemaConnection& c, const std::string& object) {
        // Each column becomes, for example, "targy:varchar(255)", or just "datum:date" when
        // character_maximum_length is NULL. Ordering by ordinal_position makes the string check
        // the column order too. For an unknown object GROUP_CONCAT yields NULL, and Scalar throws
        // instead of returning an empty text.
        return c.Scalar(
            "SELECT GROUP_CONCAT(CONCAT(column_name, ':', data_type,"
            " IF(character_maximum_length IS NULL, '', CONCAT('(', character_maximum_length, ')')))"
            " ORDER BY ordinal_position SEPARATOR ',') FROM information_schema.COLUMNS"
            " WHERE table_schema = DATABASE() AND table_name = '" +
            object + "'");
    }

    // Set once by SetUpTestSuite and dropped by TearDownTestSuite.
    static std::string db_;
};

std::string SchemaInstallTest::db_;

// Installs the script into a second fresh database and requires both to list identical objects.
TEST_F(SchemaInstallTest, InstallsIntoTwoFreshDatabasesWithTheSameObjects) {
    const std::string second = CreateTestDatabase("schema_install2", true);
    SchemaConnection a(db_), b(second);
    // Lists every table, view and routine as "TYPE name", sorted, for example "BASE TABLE iktato"
    // or "PROCEDURE sp_setstatusz". It runs through each connection, so DATABASE() names a's
    // database and then b's.
    const std::string objects =
        "SELECT GROUP_CONCAT(name ORDER BY name) FROM ("
        " SELECT CONCAT(table_type, ' ', table_name) AS name FROM information_schema.TABLES"
        "  WHERE table_schema = DATABASE()"
        " UNION ALL SELECT CONCAT(routine_type, ' ', routine_name) FROM information_schema.ROUTINES"
        "  WHERE routine_schema = DATABASE()) x";
    const std::string listed = a.Scalar(objects);
    EXPECT_EQ(listed, b.Scalar(objects));
    // Each name is searched for as a substring of the joined list. This shows the object is
    // present, not that nothing else is.
    for (const char* name :
         {"BASE TABLE iktato", "BASE TABLE iktatoev", "BASE TABLE attoltes", "VIEW vw_iktato", "VIEW vw_ossz",
          "VIEW vw_ugyfel", "VIEW vw_fiztip", "VIEW vw_statusznaplo", "VIEW vw_tulajdonos", "PROCEDURE sp_setstatusz",
          "PROCEDURE sp_osszevon", "PROCEDURE sp_attoltes"})
        EXPECT_NE(listed.find(name), std::string::npos) << name;
    // The version row and the status names are rows the script inserts. Texts like "Fizethető"
    // come back through SchemaConnection's latin2 to UTF-8 conversion.
    EXPECT_EQ(a.Scalar("SELECT MAX(verzio) FROM verzio"), "20.0.0.55");
    EXPECT_EQ(a.Scalar("SELECT GROUP_CONCAT(statusz, '=', statusz_nev ORDER BY statusz) FROM statusz"),
              "1=Beérkezett,2=Fizethető,3=Fizetve");
    // The second database is dropped here, since TearDownTestSuite knows only db_.
    DropTestDatabase(second);
}

// Expected strings use the format Columns builds, so a changed name, type, length or column order
// fails with the object's name attached.
TEST_F(SchemaInstallTest, TablesAndViewsHaveTheDeclaredColumns) {
    struct Case {
        const char* object;
        const char* columns;
    };
    // vw_iktato repeats most of iktato's columns and adds the joined *_nev names and iktatoaz, but
    // has no ev column.
    const Case cases[] = {
        {"iktato",
         "iktato:int,iktatoszam:int,alszam:int,irany:int,tipus:int,targy:varchar(255),datum:date,"
         "ugyintezo:int,ugyfel:int,szamlaszam:varchar(50),dat_kiadva:date,dat_fizhat:date,"
         "penznem:varchar(3),szamlaertek:double,csoport:int,filenev:varchar(128),"
         "origfilenev:varchar(128),felhasznalo:varchar(20),statusz:int,torolve:varchar(1),"
         "megjegyzes:varchar(100),dat_telj:date,fiztip:int,dat_figy:date,figy_szoveg:varchar(100),"
         "ev:int"},  // invisible: the year the register number is unique in
        {"iktnaplo", "iktnaplo:int,iktato:int,felhasznalo:varchar(20),datum:datetime"},
        {"statusznaplo",
         "statusznaplo:int,iktato:int,statusz:int,felhasznalo:varchar(20),datum:datetime,"
         "megjegyzes:varchar(100)"},
        {"statusz", "statusz:int,statusz_nev:varchar(50)"},
        {"felhasznalo",
         "felhasznalo:varchar(20),felhasznalo_nev:varchar(20),jelszo:varchar(10),"
         "rendszergazda:varchar(1),torzsszerkeszt:varchar(1),canins:varchar(1),canedit:varchar(1),"
         "candel:varchar(1),alairhat:varchar(1),kifizethet:varchar(1)"},
        {"ugyfel",
         "ugyfel:int,ugyfel_nev:varchar(50),emil:varchar(100),irsz:varchar(5),varos:varchar(25),"
         "cim:varchar(50),ui:varchar(50),telefon:varchar(50)"},
        {"fiztip",
         "fiztip:int,fiztip_nev:varchar(15),fizetve:varchar(1),fizhat:int,vanpenztarbiz:varchar(1),"
         "kellkerek:varchar(1),torolve:varchar(1),csekkes:varchar(1),ptgszlah:varchar(1),"
         "dorsa:varchar(25)"},
        {"csoport", "csoport:int,csoport_nev:varchar(50)"},
        {"tipus", "tipus:int,tipus_nev:varchar(50)"},
        {"ugyintezo", "ugyintezo:int,ugyintezo_nev:varchar(50)"},
        {"projekt", "projekt:int,projekt_nev:varchar(50)"},
        {"munkaszam", "munkaszam:int,munkaszam_nev:varchar(50)"},
        {"penznem", "penznem:varchar(3),penznem_nev:varchar(50)"},
        {"vw_iktato",
         "iktato:int,iktatoszam:int,alszam:int,irany:int,tipus:int,targy:varchar(255),datum:date,"
         "ugyintezo:int,ugyfel:int,szamlaszam:varchar(50),dat_kiadva:date,dat_fizhat:date,"
         "penznem:varchar(3),szamlaertek:double,csoport:int,filenev:varchar(128),"
         "origfilenev:varchar(128),felhasznalo:varchar(20),statusz:int,torolve:varchar(1),"
         "megjegyzes:varchar(100),irany_nev:varchar(50),tipus_nev:varchar(50),"
         "ugyintezo_nev:varchar(50),ugyfel_nev:varchar(50),csoport_nev:varchar(50),"
         "statusz_nev:varchar(50),iktatoaz:varchar(22),dat_figy:date,figy_szoveg:varchar(100),"
         "dat_telj:date,fiztip_nev:varchar(15)"},
        {"vw_ossz", "irany:int,sor:varchar(56),statusz_nev:varchar(50),ossz:double,statusz:int"},
        {"vw_ugyfel",
         "ugyfel:int,ugyfel_nev:varchar(50),emil:varchar(100),irsz:varchar(5),varos:varchar(25),"
         "cim:varchar(50),ui:varchar(50),telefon:varchar(50),cimstr:varchar(83)"},
        {"vw_fiztip",
         "fiztip:int,fiztip_nev:varchar(15),fizetve:varchar(1),fizhat:int,vanpenztarbiz:varchar(1),"
         "kellkerek:varchar(1),torolve:varchar(1),csekkes:varchar(1)"},
        {"vw_statusznaplo",
         "statusznaplo:int,iktato:int,statusz:int,felhasznalo:varchar(20),datum:datetime,"
         "statusz_nev:varchar(50),iktatoaz:varchar(22),megjegyzes:varchar(100)"},
        {"vw_tulajdonos", "tulajdonos:varchar(100),irszvaros:varchar(31),telefon:varchar(50)"},
    };
    // A single connection serves every case. EXPECT_EQ carries on after a mismatch, so one run
    // reports every wrong object.
    SchemaConnection c(db_);
    for (const Case& k : cases) EXPECT_EQ(Columns(c, k.object), k.columns) << k.object;
}

TEST_F(SchemaInstallTest, EveryTableAndTextIsLatin2HungarianAndIntegersAreSigned) {
    SchemaConnection c(db_);
    // Counts base tables whose engine is not InnoDB or whose collation is not latin2_hungarian_ci;
    // there must be none.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema = DATABASE()"
                       " AND table_type = 'BASE TABLE' AND (engine <> 'InnoDB'"
                       " OR table_collation <> 'latin2_hungarian_ci')"),
              "0");
    // character_set_name is NULL for non-text columns, so only text columns are checked for the
    // collation.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE table_schema = DATABASE()"
                       " AND character_set_name IS NOT NULL"
                       " AND collation_name <> 'latin2_hungarian_ci'"),
              "0");
    // int and double stay allowed; any bigint, tinyint, smallint, mediumint, float or unsigned
    // column makes the count nonzero.
    EXPECT_EQ(c.Scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE table_schema = DATABASE()"
                       " AND (data_type IN ('bigint', 'tinyint', 'smallint', 'mediumint', 'float')"
                       " OR column_type LIKE '%unsigned%')"),
              "0");
}

// With rows in place, EXPLAIN of the register view must show each name table joined by primary
// key.
TEST_F(SchemaInstallTest, NameColumnsAreReachedThroughPrimaryKeys) {
    SchemaConnection c(db_);
    // The iktato rows below refer to types and partners 1 and 2, so these inserts must receive
    // those ids.
    c.Exec("INSERT INTO tipus (tipus_nev) VALUES ('Számla'), ('Díjbekérő')");
    c.Exec("INSERT INTO ugyfel (ugyfel_nev) VALUES ('Első Kft.'), ('Második Bt.')");
    c.Exec(
        "INSERT INTO iktato (iktatoszam, datum, tipus, ugyfel, statusz) VALUES"
        " (1, '2024-01-02', 1, 1, 1), (2, '2024-01-03', 2, 2, 1), (3, '2024-01-04', 1, 2, 2)");
    const auto plan = c.Query("EXPLAIN SELECT * FROM vw_iktato WHERE torolve = 'N'");
    ASSERT_EQ(plan.size(), 7u);  // the register and six name tables
    // The loop starts at 1 because row 0 is the table read first. Each later row must be a
    // single-row lookup by the full primary key.
    for (size_t i = 1; i < plan.size(); ++i) {
        // columns: id, select_type, table, type, possible_keys, key, ...
        EXPECT_EQ(plan[i][3].value_or(""), "eq_ref") << *plan[i][2];
        EXPECT_EQ(plan[i][5].value_or(""), "PRIMARY") << *plan[i][2];
    }
}

TEST_F(SchemaInstallTest, RegisterAndTotalsReadIndexesInsteadOfTheWholeTable) {
    SchemaConnection c(db_);
    // YEAR(datum) cannot seek; the year and direction are tested on index
    // entries before any row is read.
    const auto yearPlan = c.Query(
        "EXPLAIN SELECT * FROM vw_iktato WHERE (torolve='N') AND (YEAR(datum)=2024)"
        " AND (irany = 1) ORDER BY iktatoaz");
    // "ref" on ix_iktato_irany_datum means the direction equality seeks the index. "Using index
    // condition" in Extra (column 9) shows the year test is applied to index entries.
    EXPECT_EQ(yearPlan.at(0)[3].value_or(""), "ref");
    EXPECT_EQ(yearPlan.at(0)[5].value_or(""), "ix_iktato_irany_datum");
    EXPECT_NE(yearPlan.at(0)[9].value_or("").find("Using index condition"), std::string::npos);
    // Without the direction filter, the planner must pick the index that leads with torolve.
    const auto bothPlan =
        c.Query("EXPLAIN SELECT * FROM vw_iktato WHERE (torolve='N') AND (YEAR(datum)=2024) ORDER BY iktatoaz");
    EXPECT_EQ(bothPlan.at(0)[5].value_or(""), "ix_iktato_torolve_datum");
    // The register view names every index of iktato in its index hint, so
    // a new index is never shut out by it.
    EXPECT_EQ(c.Scalar("SELECT COUNT(DISTINCT s.index_name) FROM information_schema.STATISTICS s"
                       " JOIN information_schema.VIEWS v ON v.table_schema = s.table_schema"
                       "  AND v.table_name = 'vw_iktato'"
                       " WHERE s.table_schema = DATABASE() AND s.table_name = 'iktato'"
                       "  AND LOCATE(IF(s.index_name = 'PRIMARY', 'INDEX (PRIMARY)',"
                       "      CONCAT('INDEX (`', s.index_name, '`)')), v.view_definition) = 0"),
              "0");
    // The totals come from the covering date index alone.
    const auto totalsPlan = c.Query("EXPLAIN SELECT * FROM vw_ossz");
    // The checks below read row 1, and ASSERT stops the test before indexing past a shorter plan.
    ASSERT_GE(totalsPlan.size(), 2u);
    // "range" on ix_iktato_datum with "Using index" means the rows come from the index alone. The
    // find would also match "Using index condition".
    EXPECT_EQ(totalsPlan[1][3].value_or(""), "range");
    EXPECT_EQ(totalsPlan[1][5].value_or(""), "ix_iktato_datum");
    EXPECT_NE(totalsPlan[1][9].value_or("").find("Using index"), std::string::npos);
}

}  // namespace
