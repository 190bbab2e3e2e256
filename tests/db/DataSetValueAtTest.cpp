// Reading held rows by position, as a grid paints them: no cursor move, no
// scroll event, the visible order after a sort or filter, and the typed
// values of the row being edited.
#include <gtest/gtest.h>

#include "DataSetTestSupport.h"
#include "TmySQLQuery.h"

TEST_F(DataSetTest, ValueAtReadsTheVisibleOrderWithoutMovingTheCursor) {
    Sql("CREATE TABLE p (id INT PRIMARY KEY, nev VARCHAR(20), d DATE);"
        "INSERT INTO p VALUES (1,'Cukor','2024-03-05'),(2,'Alma',NULL),(3,'Béla','2024-01-01');");
    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetSQL("SELECT * FROM p ORDER BY id");
    q.SetRequestLive(true);
    q.Open();
    int scrolls = 0;
    q.AfterScroll = [&](TmySQLDataSet&) { ++scrolls; };
    q.SetSortFieldNames("nev");

    const size_t nev = 1, d = 2;
    scrolls = 0;
    EXPECT_EQ(q.ValueAt(0, nev).AsString(), "Alma");
    EXPECT_EQ(q.ValueAt(1, nev).AsString(), Cp1250("Béla"));
    EXPECT_EQ(q.ValueAt(2, nev).AsString(), "Cukor");
    EXPECT_TRUE(q.ValueAt(0, d).IsNull());
    EXPECT_EQ(q.ValueAt(2, d).AsDateTime(), EncodeDate(2024, 3, 5));
    // Out of range gives NULL, not an error.
    EXPECT_TRUE(q.ValueAt(3, nev).IsNull());
    EXPECT_TRUE(q.ValueAt(-1, nev).IsNull());
    EXPECT_TRUE(q.ValueAt(0, 7).IsNull());
    EXPECT_EQ(scrolls, 0);

    // The row being edited shows what is typed; the others what is held.
    q.SetRowNumber(2);
    q.Edit();
    q.Field("nev").SetAsString("Bence");
    EXPECT_EQ(q.ValueAt(1, nev).AsString(), "Bence");
    EXPECT_EQ(q.ValueAt(0, nev).AsString(), "Alma");
    q.Cancel();
    EXPECT_EQ(q.ValueAt(1, nev).AsString(), Cp1250("Béla"));
}
