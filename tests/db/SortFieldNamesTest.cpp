// The client-side sort by SortFieldNames.
#include <gtest/gtest.h>

#include "DataSetTestSupport.h"
#include "EDatabaseError.h"
#include "TmySQLQuery.h"

namespace {

std::vector<int> Ids(TmySQLDataSet& ds) {
    std::vector<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) ids.push_back(ds.Field("id").AsInteger());
    return ids;
}

}  // namespace

TEST_F(DataSetTest, SortFieldNamesOrdersHeldRows) {
    Sql("CREATE TABLE s (id INT PRIMARY KEY, ugyfel_nev VARCHAR(20), n INT, v DECIMAL(10,2), d DATE,"
        " tx TEXT);"
        "INSERT INTO s VALUES (1,'Zoltán',10,'2.50','2024-03-01','b'),(2,'Ádám',-3,'10.00','2023-12-31','a'),"
        "(3,NULL,10,NULL,NULL,'c'),(4,'adam',2,'-1.00','2024-01-15','d'),(5,'Zoltán',NULL,'2.5','2024-03-01','e');");
    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetSQL("SELECT * FROM s ORDER BY id");
    q.Open();
    struct Case {
        std::string sort;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        // NULL first, then byte order: upper-case before lower-case, Á after z.
        {"ugyfel_nev", {3, 1, 5, 4, 2}}, {"ugyfel_nev DESC", {2, 4, 1, 5, 3}},
        {"n", {5, 2, 4, 1, 3}},  // integers as numbers, not text
        {"n desc, id", {1, 3, 4, 2, 5}}, {"n DESC,\tid DESC", {3, 1, 4, 2, 5}},
        {"v", {3, 4, 1, 5, 2}},          {"d ASC, id DESC", {3, 2, 4, 5, 1}},
        {"tx", {1, 2, 3, 4, 5}},  // TEXT compares equal: the server's order stays
        {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        q.SetSortFieldNames(c.sort);
        EXPECT_EQ(Ids(q), c.ids) << c.sort;
    }

    // A wrong name keeps the open dataset in its previous order.
    q.SetSortFieldNames("n DESC, id");
    try {
        q.SetSortFieldNames("N");
        FAIL() << "names are matched exactly";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field \"N\" is not found in current dataset");
    }
    EXPECT_EQ(Ids(q), (std::vector<int>{1, 3, 4, 2, 5}));

    // The sort survives a refresh, and a bad one makes the opening fail.
    Sql("INSERT INTO s VALUES (6,'A',100,0,NULL,'');");
    q.Refresh();
    EXPECT_EQ(Ids(q).front(), 6);
    q.Close();
    q.SetSortFieldNames("nincs");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(DataSetTest, SortFieldNamesTellsApartTextsBeyondTheirFirstBytes) {
    Sql("CREATE TABLE h (id INT PRIMARY KEY, nev VARCHAR(40), f DOUBLE);"
        "INSERT INTO h VALUES (1,'Kovács és Társa Kft. B',-0.5),(2,'Kovács és Társa Kft. A',1e300),"
        "(3,'Kovács és Társa Kf',-1e300),(4,NULL,0),(5,'Kovács és Társa Kft.',-0),(6,'Kovács és Társa Kft.',2);");
    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetSQL("SELECT * FROM h ORDER BY id");
    q.Open();
    q.SetSortFieldNames("nev");
    EXPECT_EQ(Ids(q), (std::vector<int>{4, 3, 5, 6, 2, 1}));
    q.SetSortFieldNames("nev DESC");
    EXPECT_EQ(Ids(q), (std::vector<int>{1, 2, 5, 6, 3, 4}));  // equal names keep the server's order
    q.SetSortFieldNames("f");
    EXPECT_EQ(Ids(q), (std::vector<int>{3, 1, 4, 5, 6, 2}));
}
