// Locate with and without its options.
#include <gtest/gtest.h>

#include "DataSetTestSupport.h"
#include "TmySQLTable.h"

// Each case starts from row number 4 and checks both the result and where the cursor ends up, so a
// miss can be told apart from a hit on the wrong row.
TEST_F(DataSetTest, LocateOptions) {
    Sql("CREATE TABLE felhasznalo (id INT PRIMARY KEY, login VARCHAR(20), nev VARCHAR(40), d DATE, v DOUBLE);"
        "INSERT INTO felhasznalo VALUES (1,'root','Rendszergazda','2024-01-01',1.5),"
        "(2,'admin','Árvíz Tűrő','2024-02-03',2.25),(3,'adm','Ödön','2024-02-04',NULL),"
        "(4,NULL,'Üres',NULL,0);");
    TmySQLTable t("Tbl");
    t.SetDatabase(db_.get());
    t.SetTableName("felhasznalo");
    t.Open();
    struct Case {
        std::string fields;
        std::vector<Variant> values;
        TLocateOptions options;
        int expectedId;  // 0: not found
    };
    // From the cases below, the first flag makes matching case-insensitive and the second allows
    // prefix matches: "ADMIN" finds id 2 only with noCase, and "admi" finds it only with partial.
    const TLocateOptions none{}, noCase{true, false}, partial{false, true}, both{true, true};
    // Without partial, "adm" finds id 3 and not "admin". A null Variant matches the NULL login of
    // id 4, the text "3" matches integer id 3, and names joined by ';' take one value per field,
    // in order.
    const std::vector<Case> cases = {
        {"login", {"adm"}, none, 3},
        {"login", {"admi"}, none, 0},
        {"login", {"admi"}, partial, 2},
        {"login", {"ADMIN"}, none, 0},
        {"login", {"ADMIN"}, noCase, 2},
        {"nev", {Cp1250("árvíz")}, both, 2},  // accented letters fold too
        {"nev", {Cp1250("ÖDÖN")}, noCase, 3},
        {"login", {Variant()}, none, 4},
        {"id", {3}, none, 3},
        {"id", {"3"}, none, 3},
        {"id;login", {2, "admin"}, none, 2},
        {"id;login", {2, "root"}, none, 0},
        {"id;login", {1, "ro"}, partial, 1},
        {"d", {Variant::FromDateTime(EncodeDate(2024, 2, 4))}, none, 3},
        {"v", {2.25}, none, 2},
        {"login", {"nobody"}, both, 0},
    };
    for (const auto& c : cases) {
        // Row number 4 holds id 4, so a failed search shows up as the cursor still reading id 4.
        t.SetRowNumber(4);
        const bool found = t.Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.expectedId != 0) << c.fields << " " << c.values[0].AsString();
        // A failed Locate leaves the current row where it was.
        EXPECT_EQ(t.Field("id").AsInteger(), found ? c.expectedId : 4) << c.fields;
    }
    // An unknown field name throws instead of returning false.
    EXPECT_THROW(t.Locate("nincs", Variant(1)), std::exception);
}

TEST_F(DataSetTest, TwoLetterEnumReadsSearchesAndWritesAsBoolean) {
    Sql("CREATE TABLE b (id INT PRIMARY KEY, yn ENUM('Y','N') NOT NULL DEFAULT 'N', tf ENUM('t','f') NULL);"
        "INSERT INTO b VALUES (1,'Y','t'),(2,'N','f'),(3,'N',NULL);");
    TmySQLTable t("Tbl");
    t.SetDatabase(db_.get());
    t.SetTableName("b");
    t.Open();
    // A two-value ENUM column ('Y','N' or 't','f') reads as ftBoolean. Locate works with the
    // stored letter or with a boolean, and writing a boolean stores the matching letter.
    EXPECT_EQ(t.Field("yn").DataType(), TFieldType::ftBoolean);
    EXPECT_TRUE(t.Field("yn").AsBoolean());
    // Starting from the last row, Locate still reaches id 1 above the cursor.
    t.Last();
    EXPECT_TRUE(t.Locate("yn", Variant("Y")));
    EXPECT_EQ(t.Field("id").AsInteger(), 1);
    EXPECT_TRUE(t.Locate("tf", Variant(false)));
    EXPECT_EQ(t.Field("id").AsInteger(), 2);

    t.SetFiltered(true);
    // The filter takes the letter, the words True or 'False', or the bare or NOT-ed column. Row
    // 3's NULL tf matches only IS NULL, and "NOT yn" counts ids 2 and 3.
    for (const auto& [filter, count] : std::vector<std::pair<std::string, int>>{
             {"yn = 'Y'", 1}, {"yn = True", 1}, {"tf = 'False'", 1}, {"tf IS NULL", 1}, {"yn", 1}, {"NOT yn", 2}}) {
        t.SetFilter(filter);
        EXPECT_EQ(t.RowCount(), count) << filter;
    }
    t.SetFiltered(false);

    t.Locate("id", Variant(2));
    t.Edit();
    t.Field("yn").SetAsBoolean(true);
    // The text "True" on the 't'/'f' column is stored as 't', as the CONCAT check shows.
    t.Field("tf").SetAsString("True");
    t.Post();
    EXPECT_EQ(Scalar("SELECT CONCAT(yn, tf) FROM b WHERE id=2"), "Yt");
    EXPECT_TRUE(t.Field("tf").AsBoolean());
}
