// The client-side filter: grammar, comparisons by column kind, options.
#include <gtest/gtest.h>

#include "DataSetTestSupport.h"
#include "EDatabaseError.h"
#include "TmySQLTable.h"

namespace {

// Walks from First to Eof, so the ids show both which rows pass the filter and in what order.
std::vector<int> Ids(TmySQLDataSet& ds) {
    std::vector<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) ids.push_back(ds.Field("id").AsInteger());
    return ids;
}

}  // namespace

TEST_F(DataSetTest, FilterExpressions) {
    Sql("CREATE TABLE fizmod (id INT PRIMARY KEY, nev VARCHAR(20), torolve VARCHAR(1), n INT, d DATE, v DOUBLE);"
        "INSERT INTO fizmod VALUES (1,'Átutalás','N',5,'2024-01-10',1.5),(2,'Készpénz','I',10,'2024-02-01',NULL),"
        "(3,'kártya','N',NULL,NULL,-2),(4,'Utalvány','n',20,'2023-12-31',100),(5,'O''Brien','N',5,'2024-01-10',0);");
    TmySQLTable t("Tbl");
    t.SetDatabase(db_.get());
    t.SetTableName("fizmod");
    t.Open();
    t.SetFiltered(true);
    struct Case {
        std::string filter;
        std::vector<int> ids;
        // From the cases, the first flag makes text comparisons case-insensitive, which adds row
        // 4's 'n'. With the second flag set, 'Ut*' no longer matches "Utalvány".
        TFilterOptions options = {};
    };
    // Doubled quotes inside a literal, names in brackets, and dates in ISO or dotted form
    // ('2024.01.10.') are all accepted. An empty filter passes every row.
    const std::vector<Case> cases = {
        {"torolve='N'", {1, 3, 5}},
        {"torolve='N'", {1, 3, 4, 5}, {true, false}},
        {"torolve <> 'N'", {2, 4}},
        {"n = 5", {1, 5}},
        {"n >= 10", {2, 4}},
        {"n < 10 AND torolve = 'N'", {1, 5}},
        {"n = 20 OR nev = 'kártya'", {3, 4}},
        {"NOT (torolve = 'N')", {2, 4}},
        {"n IS NULL", {3}},
        {"n IS NOT NULL AND v IS NULL", {2}},
        {"n <> 5", {2, 4}},  // NULL never compares
        {"nev LIKE 'K%'", {2}},
        {"nev LIKE 'k%'", {2, 3}, {true, false}},
        {"nev LIKE '_tutal%'", {1}},
        {"nev = 'Ut*'", {4}},
        {"nev = 'Ut*'", {}, {false, true}},
        {"nev = 'O''Brien'", {5}},
        {"d = '2024-01-10'", {1, 5}},
        {"d > '2024.01.10.'", {2}},
        {"v < 0 OR v > 50", {3, 4}},
        {"n IN (10, 20)", {2, 4}},
        {"torolve NOT IN ('I')", {1, 3, 4, 5}},
        {"[nev] = 'Készpénz'", {2}},
        {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        t.SetFilterOptions(c.options);
        // Filters are written here in UTF-8 and converted, because the held values are compared as
        // Windows-1250 bytes.
        t.SetFilter(Cp1250(c.filter));
        EXPECT_EQ(Ids(t), c.ids) << c.filter;
        EXPECT_EQ(t.RowCount(), static_cast<int>(c.ids.size())) << c.filter;
    }
    t.SetFilterOptions({});

    // OnFilterRecord is asked as well, with the tested row's values readable.
    t.SetFilter("torolve='N'");
    // Rows must pass both the expression and the handler: id 3 matches torolve='N' but the handler
    // rejects it, which leaves 1 and 5.
    t.OnFilterRecord = [](TmySQLDataSet& ds, bool& accept) { accept = ds.Field("id").AsInteger() != 3; };
    t.SetFiltered(false);
    t.SetFiltered(true);
    EXPECT_EQ(Ids(t), (std::vector<int>{1, 5}));
    t.SetFiltered(false);
    EXPECT_EQ(t.RowCount(), 5);

    // Each malformed expression, or one naming an unknown column, throws EDatabaseError, and the
    // previous filter text stays in place.
    for (const char* bad : {"nev = ", "nev = 'x", "(n = 1", "nincs = 1", "n = 1 AND"})
        EXPECT_THROW(t.SetFilter(bad), EDatabaseError) << bad;
    EXPECT_EQ(t.Filter(), "torolve='N'");
}
