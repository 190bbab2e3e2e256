/*
 * Tests ListWindow through ColourList, a subclass set up over the colour table with a three-line
 * query. It covers search terms turned into LIKE conditions on the WHERE line, and header clicks
 * that sort on the server, on the held rows or not at all. It also checks picking a key, Enter and
 * double-click in browse mode, Ctrl+Del with confirmation, the maintenance right, inserts and
 * edits, typing on the grid, and saved window bounds. Dialogs are answered through DialogSeam
 * queues, and program folders point at a scratch directory.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "AppColors.h"
#include "CodePage.h"
#include "ColourTable.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DataSetOutput.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "ListWindow.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// A list window as the master-data windows build theirs, over the test table.
class ColourList : public ListWindow {
public:
    explicit ColourList(TmySQLDatabase& database) : ListWindow(database), database_(database) {
        setObjectName("frm_TesztSzin");
        setWindowTitle(U("Színek"));
        SetTitle(Utf8ToCp1250("Színek"));
        SetColumns({{"szin_nev", Utf8ToCp1250("Szín"), 70}, {"ar", Utf8ToCp1250("Ár"), 30, 0, ColumnAlignment::Right}},
                   40);
        // The second and third query lines are the ones the window rewrites: WHERE for searches
        // and ORDER BY for sorting.
        SetQueryLines({"SELECT * FROM szin", "WHERE szin > 0", "ORDER BY szin_nev;"});
        SetBaseCondition("(szin > 0)");
        SetKeyField("szin");
        SetSortField("szin_nev");
        // Each semicolon-separated column gets its own LIKE term, and the terms are joined by OR.
        SetSearchColumns("szin_nev;megjegyzes");
    }

    // Read by MaintenanceAllowed; false makes new, edit and delete show an error instead of
    // calling the overrides.
    bool allowed = true;
    // A null Variant means the insert was cancelled.
    Variant insertResult;
    // Records each override call in order, with the key it got.
    std::vector<std::string> calls;

protected:
    Variant InsertRow() override {
        calls.push_back("insert");
        return insertResult;
    }
    Variant EditRow(const Variant& key) override {
        calls.push_back("edit " + key.AsString());
        // Returning the key unchanged keeps the edited row current.
        return key;
    }
    void DeleteRow(const Variant& key) override {
        calls.push_back("delete " + key.AsString());
        // The row really is deleted, so the server count and the re-read model both drop.
        database_.ExecuteSql("DELETE FROM szin WHERE szin = " + key.AsString() + ";");
    }
    bool MaintenanceAllowed() const override { return allowed; }

private:
    TmySQLDatabase& database_;
};

class ListWindowTest : public ColourTableTest {
protected:
    void SetUp() override {
        ColourTableTest::SetUp();
        SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
    }
    void TearDown() override {
        SetProgramFolders({});
        ColourTableTest::TearDown();
    }

    static void ShowActive(QWidget& window) { ShowAndActivate(window); }
    static void Type(QWidget* widget, const char* utf8) { TypeText(widget, utf8); }
    // Reads the current row of the query, not a model row.
    static std::string Name(ListWindow& w) { return w.Tbl().FieldByName("szin_nev").AsString(); }

    ScratchDir scratch_;
};

}  // namespace

TEST_F(ListWindowTest, SearchNarrowsByLikeOverTheColumnsAndPositions) {
    ColourList w(*db_);
    w.Open();
    EXPECT_EQ(w.QueryLines()[1], "WHERE (szin > 0)");
    EXPECT_EQ(w.Model().rowCount(), 5);
    // Must match RecordPosText for the query, as checked after each search below.
    EXPECT_EQ(w.PositionText(), "5: 1");

    // "ké" matches Kék's name and Fehér's note "kék árnyalat", giving 2 rows. The apostrophe is
    // doubled, "_" is passed unescaped and matches the "i" of Piros, and empty text falls back to
    // the base condition.
    struct Case {
        const char* typed;
        const char* condition;
        int rows;
        const char* current;  // the first row whose name begins with the text
    } cases[] = {
        {"ké", "(szin > 0) AND ((szin_nev LIKE '%ké%') OR (megjegyzes LIKE '%ké%'))", 2, "Kék"},
        {"it's", "(szin > 0) AND ((szin_nev LIKE '%it''s%') OR (megjegyzes LIKE '%it''s%'))", 1, "Zöld"},
        {"p_r", "(szin > 0) AND ((szin_nev LIKE '%p_r%') OR (megjegyzes LIKE '%p_r%'))", 1, "Piros"},
        {"", "(szin > 0)", 5, "Fehér"},
    };
    for (const Case& c : cases) {
        w.SearchEdit()->setText(QString::fromUtf8(c.typed));
        // Conditions are compared in CP1250.
        EXPECT_EQ(w.CurrentCondition(), Utf8ToCp1250(c.condition)) << c.typed;
        EXPECT_EQ(w.QueryLines()[1], "WHERE " + Utf8ToCp1250(c.condition));
        EXPECT_EQ(w.Model().rowCount(), c.rows) << c.typed;
        EXPECT_EQ(Name(w), Utf8ToCp1250(c.current)) << c.typed;
        EXPECT_EQ(w.PositionText(), ToUi(RecordPosText(w.Tbl())));
    }
    // No search may show an error dialog.
    EXPECT_TRUE(DialogSeam::Records().empty()) << "no search may fail";

    ColourList words(*db_);
    // In Words mode each space-separated word gets its own OR group and the groups are joined by
    // AND, so "sárga ősz" matches only "Őszi sárga".
    words.SetSearchMode(ListWindow::SearchMode::Words);
    words.Open();
    words.SearchEdit()->setText(U("sárga ősz"));
    EXPECT_EQ(words.CurrentCondition(),
              Utf8ToCp1250("(szin > 0) AND (((szin_nev LIKE '%sárga%') OR (megjegyzes LIKE '%sárga%')) AND "
                           "((szin_nev LIKE '%ősz%') OR (megjegyzes LIKE '%ősz%')))"));
    EXPECT_EQ(words.Model().rowCount(), 1);
}

TEST_F(ListWindowTest, TitleClickSortsMarksTheColumnAndKeepsTheRow) {
    ColourList w(*db_);
    w.Open(2);
    // The default sort field szin_nev marks column 0.
    EXPECT_TRUE(w.Model().IsSortColumn(0));
    EXPECT_EQ(w.CurrentKey().AsInt(), 2);

    // Clicking the "ar" title rewrites the ORDER BY line and re-reads, while key 2 stays current.
    emit w.DBGrid1()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w.QueryLines()[2], "ORDER BY ar;");
    EXPECT_EQ(w.SortField(), "ar");
    EXPECT_TRUE(w.Model().IsSortColumn(1));
    EXPECT_FALSE(w.Model().IsSortColumn(0));
    EXPECT_EQ(w.Model().data(w.Model().index(0, 1), Qt::BackgroundRole).value<QColor>(), SortColumnColor);
    EXPECT_EQ(w.SortOrderText(), U("Sorrend: Ár"));
    EXPECT_EQ(w.CurrentKey().AsInt(), 2);
    EXPECT_TRUE(w.Model().FieldValue(0, "ar").IsNull());  // NULL first, ascending

    // Sorting the held rows instead of asking the server again.
    ColourList held(*db_);
    // This mode leaves the ORDER BY line alone and sets the query's SortFieldNames instead.
    held.SetSortMode(ListWindow::SortMode::SortFieldNames);
    held.Open(3);
    emit held.DBGrid1()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(held.QueryLines()[2], "ORDER BY szin_nev;");
    EXPECT_EQ(held.Tbl().SortFieldNames(), "ar");
    EXPECT_EQ(held.Model().FieldValue(1, "szin").AsInt(), 3);  // -5 after NULL
    EXPECT_EQ(held.CurrentKey().AsInt(), 3);

    ColourList fixed(*db_);
    // With sorting off, header clicks change nothing.
    fixed.SetSortMode(ListWindow::SortMode::None);
    fixed.Open();
    emit fixed.DBGrid1()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(fixed.QueryLines()[2], "ORDER BY szin_nev;");
    EXPECT_TRUE(fixed.Model().IsSortColumn(0));
}

TEST_F(ListWindowTest, PickReturnsTheChosenKeyOrMinusOne) {
    ColourList w(*db_);
    w.SetPickMode(true);
    EXPECT_TRUE(w.aElfogad->isEnabled());
    w.Open(4);
    // The queued answer stands in for the modal run: it gets the dialog and returns its result
    // code.
    DialogSeam::QueueAnswer([&w](QDialog&) {
        EXPECT_EQ(w.CurrentKey().AsInt(), 4);
        // Model row 0 is Fehér, the first row by name, whose key is 5.
        w.Model().SetCurrentRow(0);
        w.aElfogad->trigger();
        return w.result();
    });
    EXPECT_EQ(w.Pick(), 5);  // Fehér, first by name

    DialogSeam::QueueAnswer([&w](QDialog&) {
        // Closing without choosing gives -1.
        w.aBezar->trigger();
        return w.result();
    });
    EXPECT_EQ(w.Pick(), -1);

    // Enter and a double click choose too.
    DialogSeam::QueueAnswer([&w](QDialog& dialog) {
        ShowActive(dialog);
        w.DBGrid1()->setFocus();
        QTest::keyClick(w.DBGrid1(), Qt::Key_Enter, Qt::KeypadModifier);
        return w.result();
    });
    EXPECT_EQ(w.Pick(), 5);

    // A key that is not listed leaves the first row current.
    ColourList missing(*db_);
    missing.SetPickMode(true);
    // Key 99 is missing, so the first row by name, Fehér with key 5, stays current.
    missing.Open(99);
    EXPECT_EQ(missing.CurrentKey().AsInt(), 5);
}

TEST_F(ListWindowTest, BrowseModeEnterStaysAndDoubleClickEdits) {
    ColourList w(*db_);
    w.Open(1);
    // In browse mode the accept command is both disabled and hidden.
    EXPECT_FALSE(w.aElfogad->isEnabled());
    EXPECT_FALSE(w.aElfogad->isVisible());
    DialogSeam::QueueAnswer([&w](QDialog& dialog) {
        ShowActive(dialog);
        w.DBGrid1()->setFocus();
        // Return on the grid neither closes the window nor edits.
        QTest::keyClick(w.DBGrid1(), Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        const QRect cell = w.DBGrid1()->visualRect(w.Model().index(w.Model().CurrentRow(), 0));
        // The double click edits the current row, key 1, and the window stays open.
        QTest::mouseDClick(w.DBGrid1()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_TRUE(w.isVisible());
        dialog.reject();
        return dialog.result();
    });
    EXPECT_EQ(w.Pick(), -1);
    // Only one edit is recorded, showing that Return did not edit.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"edit 1"}));
}

TEST_F(ListWindowTest, CtrlDelAsksBeforeDeleting) {
    ColourList w(*db_);
    w.Open(3);
    ShowActive(w);
    w.DBGrid1()->setFocus();
    // The first prompt is refused, so nothing is deleted and five rows remain.
    DialogSeam::QueueButton(QMessageBox::No);
    QTest::keyClick(w.DBGrid1(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM szin"), "5");

    DialogSeam::QueueButton(QMessageBox::Yes);
    QTest::keyClick(w.DBGrid1(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"delete 3"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM szin"), "4");
    EXPECT_EQ(w.Model().rowCount(), 4);

    const auto& shown = DialogSeam::Records();
    // Both confirmation prompts were recorded, one for each Ctrl+Del.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, U("Megerősítés"));
    EXPECT_EQ(shown[0].text, U("Valóban töröljem a sort?"));
    w.reject();
}

TEST_F(ListWindowTest, MaintenanceNeedsTheRight) {
    ColourList w(*db_);
    w.allowed = false;
    w.Open();
    // One Ok is queued for each of the three refused actions.
    for (int i = 0; i < 3; ++i) DialogSeam::QueueButton(QMessageBox::Ok);
    for (QAction* a : {w.aUj, w.aSzerkeszt, w.aTorol}) a->trigger();
    EXPECT_TRUE(w.calls.empty());
    const auto& shown = DialogSeam::Records();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& r : shown) {
        EXPECT_EQ(r.caption, "Hiba");
        EXPECT_EQ(r.text, U("Nincs jogosultság a művelethez."));
    }
}

// The row is inserted directly, and InsertRow returns its key; the window re-reads and makes key 7
// current, giving 6 rows.
TEST_F(ListWindowTest, NewAndEditedRowsAreShownAndCurrent) {
    ColourList w(*db_);
    w.Open();
    Sql("INSERT INTO szin (szin, szin_nev) VALUES (7, 'Arany')");
    w.insertResult = Variant(7);
    w.aUj->trigger();
    EXPECT_EQ(w.Model().rowCount(), 6);
    EXPECT_EQ(w.CurrentKey().AsInt(), 7);

    w.Model().SetCurrentRow(3);
    const Variant key = w.CurrentKey();
    w.aSzerkeszt->trigger();
    EXPECT_EQ(w.calls.back(), "edit " + key.AsString());
    EXPECT_EQ(w.CurrentKey(), key);

    w.insertResult = Variant();  // cancelled: nothing re-read, nothing moves
    w.aUj->trigger();
    EXPECT_EQ(w.CurrentKey(), key);

    // "Frissítés" re-runs the query when the window offers it.
    EXPECT_FALSE(w.aFrissit->isEnabled());
    w.SetRefreshCommand(true);
    Sql("INSERT INTO szin (szin, szin_nev) VALUES (8, 'Bronz')");
    w.aFrissit->trigger();
    EXPECT_EQ(w.Model().rowCount(), 7);
}

TEST_F(ListWindowTest, TypingOnTheGridStartsASearch) {
    ColourList w(*db_);
    w.Open();
    ShowActive(w);
    w.DBGrid1()->setFocus();
    // A search character typed on the grid moves focus to the search edit, lower-cased, with the
    // cursor after it.
    Type(w.DBGrid1(), "K");
    EXPECT_TRUE(w.SearchEdit()->hasFocus());
    EXPECT_EQ(w.SearchEdit()->text(), "k");
    EXPECT_EQ(w.SearchEdit()->cursorPosition(), 1);
    Type(w.SearchEdit(), "é");
    EXPECT_EQ(w.SearchEdit()->text(), U("ké"));
    // "ké" gives the same 2 rows as in the search test.
    EXPECT_EQ(w.Model().rowCount(), 2);

    // Down returns focus to the grid.
    QTest::keyClick(w.SearchEdit(), Qt::Key_Down);
    EXPECT_TRUE(w.DBGrid1()->hasFocus());
    // Typing on the grid starts a new search with "ő" rather than appending to "ké".
    Type(w.DBGrid1(), "ő");
    EXPECT_EQ(w.SearchEdit()->text(), U("ő"));
    EXPECT_NE(w.CurrentCondition().find(Utf8ToCp1250("'%ő%'")), std::string::npos);

    // Other characters stay on the grid.
    w.DBGrid1()->setFocus();
    // "+" is not a search character, as DataGrid::IsSearchChar also says.
    Type(w.DBGrid1(), "+");
    EXPECT_TRUE(w.DBGrid1()->hasFocus());
    w.reject();
}

TEST_F(ListWindowTest, BoundsAreRememberedUnderTheObjectName) {
    {
        ColourList w(*db_);
        w.Open();
        w.show();
        w.resize(520, 310);
        w.move(40, 50);
        // Closing stores Width and Height under the object name.
        w.reject();
    }
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("frm_TesztSzin", "Width", 0), 520);
    EXPECT_EQ(ini.ReadInteger("frm_TesztSzin", "Height", 0), 310);
    ColourList again(*db_);
    again.Open();
    again.show();
    // A new window with the same object name reopens at the stored size.
    EXPECT_EQ(again.size(), QSize(520, 310));
    again.reject();
}
