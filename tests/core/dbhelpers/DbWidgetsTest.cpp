// The helpers that drive widgets: a combo box filled from a query, and the
// dump moving a progress bar.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QProgressBar>

#include "CodePage.h"
#include "DbHelpersTestSupport.h"
#include "DbWidgets.h"
#include "TestServer.h"
#include "TmySQLTable.h"
#include "UiText.h"

namespace {

// Collects every item text in order so the whole combo can be compared with one QStringList.
QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

// Seeds csoport with a NULL name at id 2 and a letter outside Latin-1 at id 3, in this fixture's
// own shared-connection database.
class DbWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        RunSqlText(db.Name(),
                   "CREATE TABLE csoport (csoport INT PRIMARY KEY, csoport_nev VARCHAR(30) NULL);"
                   "INSERT INTO csoport VALUES (1, 'Beszerzés'), (2, NULL), (3, 'Őrzés');");
    }
    HelperDatabase db{"dbwidgets"};
};

// Old items are always replaced. An empty result with no leading text leaves the combo empty and
// unselected.
TEST_F(DbWidgets, FillComboFromSqlReplacesTheItemsAndSelectsOnlyInAPickList) {
    QComboBox pick;
    pick.addItems({"régi", "tétel"});
    FillComboFromSql(&pick, "SELECT csoport_nev FROM csoport WHERE csoport > 10", "");
    EXPECT_EQ(pick.count(), 0);
    EXPECT_EQ(pick.currentIndex(), -1);

    // The leading text is passed as Windows-1250 program text and shown converted. It goes before
    // the rows, and in a non-editable combo it is selected. The NULL name becomes an empty item.
    FillComboFromSql(&pick, "SELECT csoport_nev FROM csoport ORDER BY csoport", Utf8ToCp1250("Összes"));
    EXPECT_EQ(Items(pick), (QStringList{"Összes", "Beszerzés", "", "Őrzés"}));
    EXPECT_EQ(pick.currentIndex(), 0);

    QComboBox editable;
    editable.setEditable(true);
    // An editable combo gets the rows but no selection, so its edit text stays empty.
    FillComboFromSql(&editable, "SELECT csoport_nev FROM csoport ORDER BY csoport", "");
    EXPECT_EQ(Items(editable), (QStringList{"Beszerzés", "", "Őrzés"}));
    EXPECT_EQ(editable.currentIndex(), -1);
    EXPECT_EQ(editable.currentText(), "");
}

TEST_F(DbWidgets, DumpMovesTheProgressBarOncePerTable) {
    RunSqlText(db.Name(), "CREATE TABLE masik (a INT); CREATE TABLE harmadik (b INT);");
    TmySQLTable table("Tbl");
    table.SetDatabase(&db.Db());
    QProgressBar bar;
    // Starting from 50 makes the reset to 0 show up as a change, because valueChanged fires only
    // when the value actually changes.
    bar.setValue(50);
    std::vector<int> values;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int v) { values.push_back(v); });
    const std::string path = TempFilePath("mentes.sql");
    // With three tables the maximum is 3. The recorded values 0, 1, 2, 0 and the final 0 show the
    // bar moving per table and being reset afterwards. The file opens with a TRUNCATE of csoport
    // whose line ends in a carriage return.
    DumpDatabase(table, &bar, path);
    EXPECT_EQ(bar.maximum(), 3);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(ReadFileBytes(path).substr(0, 18), "TRUNCATE csoport;\r");
}

}  // namespace
