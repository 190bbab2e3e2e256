/*
 * Tests that DataSetModel follows a TmySQLQuery over the colour table. It covers row counts
 * through open, refresh, sort, filter and close, as well as cell texts, titles, alignment, the
 * current row in both directions and row colours. It also checks the GridColumnWidths arithmetic
 * and DataGrid's search characters. The fixture attaches the model to the query in SetUp and
 * detaches it in TearDown before closing the query. A QAbstractItemModelTester watches every model
 * signal and stops the test at the first inconsistency.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>

#include "AppColors.h"
#include "CodePage.h"
#include "ColourTable.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "EmySQLDatabaseError.h"
#include "GridColumn.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

class DataSetModelTest : public ColourTableTest {
protected:
    void SetUp() override {
        ColourTableTest::SetUp();
        query_.SetDatabase(db_.get());
        // The WHERE clause keeps all five rows, so every test starts with five rows ordered by
        // key.
        query_.SetSQL("SELECT * FROM szin\r\nWHERE szin > 0\r\nORDER BY szin;");
        // Only four columns are shown out of the table's five fields. The fourth names a field the
        // table lacks, so its cells stay empty.
        model_.SetColumns({
            {"szin_nev", Utf8ToCp1250("Szín"), 50, 0, ColumnAlignment::Left},
            {"ar", Utf8ToCp1250("Ár"), 25, 0, ColumnAlignment::Right},
            {"datum", "Nap", 25, 0, ColumnAlignment::Center},
            {"nincs_ilyen", "?", 0, 20, ColumnAlignment::Left},
        });
        // Attached before Open, so rowCount starts at 0 and the model sees the open.
        model_.SetDataSet(&query_);
    }
    void TearDown() override {
        // Detached first so the query no longer refers to the model when it closes.
        model_.SetDataSet(nullptr);
        query_.Close();
        ColourTableTest::TearDown();
    }

    // An index outside the rows gives an invalid QVariant, which reads as an empty QString.
    QString Cell(int row, int column) { return model_.data(model_.index(row, column)).toString(); }

    // Declaration order matters: the tester is built after the model and destroyed before it, and
    // the model is destroyed before the query it was attached to.
    TmySQLQuery query_{"Tbl"};
    DataSetModel model_;
    QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace

TEST_F(DataSetModelTest, FollowsOpenRefreshSortFilterAndClose) {
    EXPECT_EQ(model_.rowCount(), 0);
    query_.Open();
    EXPECT_EQ(model_.rowCount(), 5);
    // The count is 4 because columns come from SetColumns, not from the query's five fields.
    EXPECT_EQ(model_.columnCount(), 4);

    Sql("INSERT INTO szin (szin, szin_nev) VALUES (6, 'Lila')");
    // Refresh alone brings in the sixth row; no Reset is needed for a server re-read.
    query_.Refresh();
    EXPECT_EQ(model_.rowCount(), 6);
    EXPECT_EQ(Cell(5, 0), "Lila");

    // A client-side sort or filter gives no event: the window resets.
    query_.SetSortFieldNames("szin_nev");
    model_.Reset();
    // The sort is by name: Fehér, Kék, Lila, and so on.
    EXPECT_EQ(Cell(0, 0), U("Fehér"));
    EXPECT_EQ(Cell(2, 0), U("Lila"));
    query_.SetFilter("ar > 10");
    query_.SetFiltered(true);
    model_.Reset();
    // "ar > 10" keeps Piros (1234567.891) and Kék (42); the NULL prices of Fehér and Lila drop
    // out.
    EXPECT_EQ(model_.rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), U("Kék"));

    // A sort keeping the rows' number scrolls: the view repaints by itself.
    QSignalSpy repainted(&model_, &QAbstractItemModel::dataChanged);
    // Both filtered rows stay, so the count does not change and only dataChanged is expected, with
    // Piros' larger price now first.
    query_.SetSortFieldNames("ar DESC");
    EXPECT_FALSE(repainted.isEmpty());
    EXPECT_EQ(Cell(0, 0), "Piros");

    query_.Close();
    EXPECT_EQ(model_.rowCount(), 0);
    // After Close there are no rows, so index(0, 0) is invalid and data gives an empty QVariant.
    EXPECT_EQ(model_.data(model_.index(0, 0)), QVariant());
}

TEST_F(DataSetModelTest, CellTextsTitlesAndAlignment) {
    // The format is set under the upper-case name, and the output groups with spaces and uses a
    // decimal comma: 1234567.891 shows as "1 234 567,89".
    model_.Formats().SetDisplayFormat("AR", "### ### ##0.00");
    query_.Open();
    // Dates show as "yyyy.mm.dd.", and a NULL date or price shows as an empty string.
    const struct {
        int row;
        const char* name;
        const char* price;
        const char* day;
    } rows[] = {
        {0, "Piros", "1 234 567,89", "2024.03.05."}, {1, "Kék", "42,00", "2023.12.31."}, {2, "Zöld", "-5,00", ""},
        {3, "Őszi sárga", "0,00", "2024.01.01."},    {4, "Fehér", "", "2024.02.29."},  // NULL shows nothing
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Cell(r.row, 0), QString::fromUtf8(r.name));
        EXPECT_EQ(Cell(r.row, 1), QString::fromUtf8(r.price));
        EXPECT_EQ(Cell(r.row, 2), QString::fromUtf8(r.day));
        EXPECT_EQ(Cell(r.row, 3), QString());  // a column without a field stays empty
    }
    // The lower-case name replaces the upper-case entry. An empty format shows the raw value with
    // a decimal comma, so 1234567.891 reads "1234567,891" once FormatsChanged has been called.
    model_.Formats().SetDisplayFormat("ar", "");  // field names ignore case
    model_.FormatsChanged();
    EXPECT_EQ(Cell(0, 1), "1234567,891");

    // Titles given in CP1250 come back as Unicode header text.
    EXPECT_EQ(model_.headerData(0, Qt::Horizontal).toString(), U("Szín"));
    EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), U("Ár"));
    const auto alignment = [this](int column) {
        return model_.data(model_.index(0, column), Qt::TextAlignmentRole).toInt();
    };
    EXPECT_EQ(alignment(0), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(alignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(alignment(2), int(Qt::AlignHCenter | Qt::AlignVCenter));
    // Cells are read only.
    EXPECT_FALSE(model_.flags(model_.index(0, 0)) & Qt::ItemIsEditable);

    // Any field of the row is at hand for painting, shown or not.
    EXPECT_EQ(model_.FieldValue(2, "megjegyzes").AsString(), "it's green");
    EXPECT_TRUE(model_.FieldValue(3, "megjegyzes").IsNull());
    // Row 9 does not exist; the model gives a null Variant rather than failing.
    EXPECT_TRUE(model_.FieldValue(9, "szin").IsNull());
    // The lookup ignores case; "datum" is the third column, index 2.
    EXPECT_EQ(model_.ColumnOfField("DATUM"), 2);
}

TEST_F(DataSetModelTest, AFailedRefreshLeavesNoBlankRowsBehind) {
    // The rows a grid counts are rows it can show: after a refresh that
    // could not read, the grid is empty, and the next opening fills it again.
    const struct {
        const char* cause;
        std::function<void()> breakIt, mendIt;
    } cases[] = {
        {"connection killed", [&] { Sql("KILL " + db_->ScalarTextOr("SELECT CONNECTION_ID()", "") + ";"); }, [] {}},
        {"statement refused", [&] { Sql("RENAME TABLE szin TO szin_regi;"); },
         [&] { Sql("RENAME TABLE szin_regi TO szin;"); }},
    };
    // Each case opens, breaks the data set, and expects Refresh to throw. The model must then
    // count exactly the query's rows, and each counted row must have a name.
    for (const auto& c : cases) {
        query_.Open();
        ASSERT_EQ(model_.rowCount(), 5) << c.cause;
        // The first case kills the query's own server connection, found through CONNECTION_ID. The
        // second renames the table away so the statement fails.
        c.breakIt();
        EXPECT_THROW(query_.Refresh(), EmySQLDatabaseError) << c.cause;
        EXPECT_EQ(model_.rowCount(), query_.RowCount()) << c.cause;
        for (int row = 0; row < model_.rowCount(); ++row) EXPECT_NE(Cell(row, 0), QString()) << c.cause;
        c.mendIt();
        // The query may or may not stay active after the failure, so both ways back to five rows
        // are taken.
        if (query_.Active())
            query_.Refresh();
        else
            query_.Open();
        EXPECT_EQ(model_.rowCount(), 5) << c.cause;
        EXPECT_EQ(Cell(0, 0), "Piros") << c.cause;
        // Closed so the next case starts from a fresh Open.
        query_.Close();
    }
}

TEST_F(DataSetModelTest, ReadingCellsNeverMovesTheDataSet) {
    int scrolls = 0;
    // The handler is set while the query is detached, so the model finds it on attach.
    model_.SetDataSet(nullptr);
    query_.AfterScroll = [&scrolls](TmySQLDataSet&) { ++scrolls; };
    model_.SetDataSet(&query_);  // the handler found there is kept
    query_.Open();
    // Data-set row 2 is model row 1, since row numbers here start at 1.
    query_.SetRowNumber(2);
    const int before = scrolls;
    for (int row = 0; row < model_.rowCount(); ++row)
        for (int column = 0; column < model_.columnCount(); ++column) Cell(row, column);
    // Reading every cell must fire no AfterScroll and must leave the position unchanged.
    EXPECT_EQ(scrolls, before);
    EXPECT_EQ(query_.RowNumber(), 2);
}

TEST_F(DataSetModelTest, CurrentRowFollowsTheDataSetBothWays) {
    int scrolls = 0;
    model_.SetDataSet(nullptr);
    query_.AfterScroll = [&scrolls](TmySQLDataSet&) { ++scrolls; };
    model_.SetDataSet(&query_);
    QSignalSpy moved(&model_, &DataSetModel::currentRowChanged);
    query_.Open();
    EXPECT_EQ(model_.CurrentRow(), 0);
    query_.Next();
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toInt(), 1);
    model_.SetCurrentRow(3);
    // Model row 3 is data-set row 4, because the data set counts rows from 1.
    EXPECT_EQ(query_.RowNumber(), 4);
    EXPECT_EQ(moved.last().at(0).toInt(), 3);
    // The scrolls come from Open, Next and SetCurrentRow, so the count is at least 3.
    EXPECT_GE(scrolls, 3);  // the window's own handler still runs

    // Detaching gives the events back as they were.
    model_.SetDataSet(nullptr);
    // Once detached, moving the query emits no currentRowChanged. The handler set before attaching
    // is back, and AfterOpen is empty again.
    const int count = static_cast<int>(moved.size());
    query_.First();
    EXPECT_EQ(moved.size(), count);
    EXPECT_TRUE(static_cast<bool>(query_.AfterScroll));
    EXPECT_FALSE(static_cast<bool>(query_.AfterOpen));
}

TEST_F(DataSetModelTest, RowColoursComeFromTheRowsValuesExceptInTheSortColumn) {
    query_.Open();
    // An invalid QColor means the row takes no colour of its own.
    model_.SetRowColorRule([](const DataSetModel& m, int row) {
        const Variant price = m.FieldValue(row, "ar");
        if (!price.IsNull() && price.AsFloat() < 0) return OverdueColor;
        return QColor();
    });
    const auto background = [this](int row, int column) {
        return model_.data(model_.index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    // Zöld has a price of -5, which is below zero, so it gets OverdueColor.
    EXPECT_EQ(background(2, 0), OverdueColor);  // Zöld, -5
    // Kék has a price of 42, so it gets no colour.
    EXPECT_FALSE(background(1, 0).isValid());

    // The column colour marks column 0 as the sort column and takes precedence over the row colour
    // in that column only.
    model_.SetColumnColor(0, SortColumnColor);
    EXPECT_TRUE(model_.IsSortColumn(0));
    EXPECT_EQ(background(2, 0), SortColumnColor);
    EXPECT_EQ(background(2, 1), OverdueColor);
    // Clearing removes the mark, so the row rule shows again in column 0.
    model_.ClearColumnColors();
    EXPECT_FALSE(model_.IsSortColumn(0));
    EXPECT_EQ(background(2, 0), OverdueColor);
}

TEST(GridColumnWidths, SharesOfWhatTheFixedColumnsAndTheReserveLeave) {
    const std::vector<GridColumn> clients = {{"a", "", 30}, {"b", "", 30}, {"c", "", 20}, {"d", "", 20}};
    // The third field is a share in percent: 1040 minus the 40 reserve leaves 1000, split
    // 30/30/20/20.
    EXPECT_EQ(GridColumnWidths(clients, 1040, 40), (std::vector<int>{300, 300, 200, 200}));
    // 143 - 40 = 103, and 30% of 103 is 30.9, which becomes 30.
    EXPECT_EQ(GridColumnWidths(clients, 143, 40), (std::vector<int>{30, 30, 20, 20}));  // fractions dropped
    const std::vector<GridColumn> payment = {
        {"n", "", 100}, {"a", "", 0, 80}, {"b", "", 0, 80}, {"c", "", 0, 80}, {"d", "", 0, 80}};
    // 600 - 44 - 4×80 = 236, all of which goes to the single 100% column.
    EXPECT_EQ(GridColumnWidths(payment, 600, 44), (std::vector<int>{236, 80, 80, 80, 80}));
    // 100 - 44 - 320 = -264, which is clamped to 0.
    EXPECT_EQ(GridColumnWidths(payment, 100, 44), (std::vector<int>{0, 80, 80, 80, 80}));  // never negative
}

TEST(DataGrid, TakesNarrowIconColumnsAndKnowsTheSearchCharacters) {
    DataSetModel model;
    model.SetColumns({{"irany", "?", 0, 18}, {"targy", "T", 100}});
    DataGrid grid;
    grid.SetDataSetModel(&model);
    grid.setColumnWidth(0, 18);
    // The fixed 18-pixel icon column keeps its width.
    EXPECT_EQ(grid.columnWidth(0), 18);
    for (const char* c : {"a", "Z", "0", "9", "á", "É", "í", "ó", "Ö", "ő", "ú", "ü", "Ű"})
        EXPECT_TRUE(DataGrid::IsSearchChar(QString::fromUtf8(c))) << c;
    // Only single ASCII letters, digits and Hungarian accented letters count; empty text, two
    // characters, punctuation, space and other accented letters do not.
    for (const char* c : {"", "+", " ", "ä", "ß", "ab", "-"})
        EXPECT_FALSE(DataGrid::IsSearchChar(QString::fromUtf8(c))) << c;
}
