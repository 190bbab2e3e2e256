/*
 * Covers the string-keyed code table, here penznem, through its list window, its two-field editor
 * and the EditStrCodeRow and PickStrCode calls. The list hides the empty code, searches both the
 * code and the name, and sorts by the clicked title. The editor shows server refusals and keeps
 * what was typed. Dialogs and message boxes are answered ahead of time through DialogSeam, and the
 * results are checked on the server with Scalar.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CodePage.h"
#include "CodeTableTestSupport.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DialogSeam.h"
#include "Tfrm_TorzsadatStr.h"
#include "Tfrm_TorzsadatStr_Szerkeszt.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

using StrCodeTableWindowsTest = CodeTableTest;

// Throws when the queued answer meets a dialog that is not the string-code editor, so the test
// fails instead of using a bad cast.
Tfrm_TorzsadatStr_Szerkeszt& Editor(QDialog& dialog) {
    auto* editor = qobject_cast<Tfrm_TorzsadatStr_Szerkeszt*>(&dialog);
    if (!editor) throw std::runtime_error("not the currency editor");
    return *editor;
}

}  // namespace

TEST_F(StrCodeTableWindowsTest, ListsCodesSearchesBothColumnsAndSortsByTitle) {
    // Adds an empty code, which must stay hidden, and CHF, which is found only through its name.
    Scalar("INSERT INTO penznem VALUES ('', 'Üres kód'), ('CHF', 'Svájci frank')");
    Tfrm_TorzsadatStr w(db_->Db(), "penznem", Utf8ToCp1250("Pénznem"), false);
    w.Open();
    EXPECT_EQ(w.QueryLines(), (SqlLines{"SELECT * FROM penznem", "WHERE (penznem <> '')", "ORDER BY penznem;"}));
    // The count of 4 includes CHF but not the empty code, which the base condition penznem <> ''
    // drops.
    EXPECT_EQ(w.Model().rowCount(), 4) << "the empty code is never listed";
    EXPECT_EQ(w.Model().headerData(0, Qt::Horizontal).toString(), U("kód"));
    EXPECT_EQ(w.Model().headerData(1, Qt::Horizontal).toString(), U("Pénznem"));
    EXPECT_TRUE(w.Model().IsSortColumn(0));

    w.SearchEdit()->setText("eur");
    // One search word is matched against both columns with OR, appended to the base condition with
    // AND.
    EXPECT_EQ(Cp1250ToUtf8(w.CurrentCondition()),
              "(penznem <> '') AND (((penznem LIKE '%eur%') OR (penznem_nev LIKE '%eur%')))");
    EXPECT_EQ(w.Model().rowCount(), 1);
    EXPECT_EQ(w.CurrentKey().AsString(), "EUR");
    w.SearchEdit()->setText("frank");  // in the name only
    EXPECT_EQ(w.CurrentKey().AsString(), "CHF");
    w.SearchEdit()->setText("u");  // positions on the first code that begins with it
    EXPECT_EQ(w.CurrentKey().AsString(), "USD");
    w.SearchEdit()->clear();

    // Clicking the name title reorders by penznem_nev and marks column 1 as sorted, so USD, whose
    // name sorts first, is on top.
    emit w.DBGrid1()->titleClicked(1);
    EXPECT_EQ(w.QueryLines()[2], "ORDER BY penznem_nev;");
    EXPECT_TRUE(w.Model().IsSortColumn(1));
    EXPECT_EQ(w.Model().DisplayText(0, 0), "USD");  // Amerikai dollár

    ShowAndActivate(w);
    w.resize(600, 400);
    QApplication::processEvents();
    // Both columns share the grid width less 40, split 20 to 80 with integer division. For
    // example, a shared width of 555 gives 111 and 444.
    const int shared = w.DBGrid1()->width() - 40;
    EXPECT_EQ(w.DBGrid1()->columnWidth(0), shared * 20 / 100);
    EXPECT_EQ(w.DBGrid1()->columnWidth(1), shared * 80 / 100);
    w.reject();
}

TEST_F(StrCodeTableWindowsTest, DuplicateOrEmptyCodeIsRefusedWithTheValuesKept) {
    Tfrm_TorzsadatStr w(db_->Db(), "penznem", Utf8ToCp1250("Pénznem"), false);
    w.Open();
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& e = Editor(dialog);
        EXPECT_EQ(e.Label1->text(), U("Kód"));
        EXPECT_EQ(e.Label2->text(), U("Pénznem"));
        ShowAndActivate(dialog);
        e.Edit1->setFocus();
        // TypeText sends real key presses, so the editor's own capitalising shows up in the name
        // field.
        TypeText(e.Edit1, "EUR");
        e.Edit2->setFocus();
        TypeText(e.Edit2, "euró másodszor");
        EXPECT_EQ(e.Edit2->text(), U("Euró másodszor"));

        // The error box opens during the click, so its answer is queued before it.
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(e.isVisible()) << "the editor stays open";
        EXPECT_EQ(e.Edit1->text(), "EUR");
        EXPECT_EQ(e.Edit2->text(), U("Euró másodszor"));
        // Taken as a copy, since later message boxes add to Records.
        const DialogSeam::Record shown = DialogSeam::Records().back();
        EXPECT_EQ(shown.caption, "Hiba");
        EXPECT_TRUE(shown.text.startsWith(U("Hibás adat megadás: "))) << shown.text.toStdString();
        // The server's own duplicate-key text follows the fixed prefix.
        EXPECT_NE(shown.text.indexOf("Duplicate entry"), -1) << shown.text.toStdString();

        // An empty code is refused in the same way, again with the values left in place.
        e.Edit1->clear();
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(DialogSeam::Records().back().text.startsWith(U("Hibás adat megadás: ")));

        e.Edit1->setText("GBP");
        // Ctrl+Enter in the name field saves the row under code GBP.
        QTest::keyClick(e.Edit2, Qt::Key_Return, Qt::ControlModifier);
        return dialog.result();
    });
    w.aUj->trigger();
    EXPECT_EQ(w.CurrentKey().AsString(), "GBP");
    // The new row got the typed name, EUR kept its own, and the table grew by that one row only.
    EXPECT_EQ(Scalar("SELECT penznem_nev FROM penznem WHERE penznem = 'GBP'"), "Euró másodszor");
    EXPECT_EQ(Scalar("SELECT penznem_nev FROM penznem WHERE penznem = 'EUR'"), "Euró");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM penznem"), "4");
}

TEST_F(StrCodeTableWindowsTest, ChangingADeletingCodesTouchesOnlyTheCodeTable) {
    const std::string entries = Scalar("SELECT COUNT(*) FROM iktato WHERE penznem = 'EUR'");
    std::string saved = "x";
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = Editor(dialog);
        EXPECT_EQ(e.Edit1->text(), "EUR");
        e.Edit1->setText("EUX");
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    // Renaming EUR to EUX hands the new code back through saved. Rows of iktato still carry EUR,
    // so the rename changes only penznem.
    EditStrCodeRow("EUR", "penznem", saved, Utf8ToCp1250("Pénznem"));
    EXPECT_EQ(saved, "EUX");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM penznem WHERE penznem = 'EUR'"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktato WHERE penznem = 'EUR'"), entries);

    DialogSeam::QueueCancel();
    // A cancelled edit clears saved to an empty string.
    EditStrCodeRow("EUX", "penznem", saved, Utf8ToCp1250("Pénznem"));
    EXPECT_EQ(saved, "");

    // A code with a quote and a backslash is deleted, and only it.
    Scalar("INSERT INTO penznem VALUES ('X''\\\\', 'Furcsa')");
    Tfrm_TorzsadatStr w(db_->Db(), "penznem", Utf8ToCp1250("Pénznem"), false);
    // The SQL literal 'X''\\\\' in C++ source reaches the server as 'X''\\', which stores X, a
    // quote and one backslash. That is the same three characters as the C++ string "X'\\" used to
    // open the list there.
    w.Open(Variant(std::string("X'\\")));
    ASSERT_EQ(w.CurrentKey().AsString(), "X'\\");
    DialogSeam::QueueButton(QMessageBox::Yes);
    w.aTorol->trigger();
    // Only the odd code is gone; the renamed EUX and the other codes are left.
    EXPECT_EQ(Scalar("SELECT GROUP_CONCAT(penznem ORDER BY penznem) FROM penznem"), "EUX,HUF,USD");
}

TEST_F(StrCodeTableWindowsTest, CopyTakesTheLastClickedColumnOrTheSearchSelection) {
    Tfrm_TorzsadatStr w(db_->Db(), "penznem", Utf8ToCp1250("Pénznem"), false);
    w.Open(Variant(std::string("HUF")));
    ShowAndActivate(w);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();

    // No cell clicked yet: the sort column, the code.
    w.DBGrid1()->setFocus();
    w.aMasol->trigger();
    EXPECT_EQ(clipboard->text(), "HUF");

    // A click on the name of another row: that column from now on.
    const QRect cell = w.DBGrid1()->visualRect(w.Model().index(0, 1));
    // The click lands in the viewport at the cell's centre. It makes row 0 current and column 1
    // the column to copy from.
    QTest::mouseClick(w.DBGrid1()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(w.CurrentKey().AsString(), "EUR");
    // Ctrl+C on the grid copies like aMasol.
    QTest::keyClick(w.DBGrid1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), U("Euró"));
    // The remembered column stays in use after moving down a row.
    QTest::keyClick(w.DBGrid1(), Qt::Key_Down);
    w.aMasol->trigger();
    EXPECT_EQ(clipboard->text(), "Magyar forint");

    // In the search box: its selected text.
    w.SearchEdit()->setText("forint");
    w.SearchEdit()->setFocus();
    // With the search box focused, copy takes its selection, here the first four letters.
    w.SearchEdit()->setSelection(0, 4);
    w.aMasol->trigger();
    EXPECT_EQ(clipboard->text(), "fori");
    w.reject();
}

TEST_F(StrCodeTableWindowsTest, PickerPassesBackTheKeyAndNameOrAnEmptyKey) {
    std::string key = "x", name = "unchanged";
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsadatStr&>(dialog);
        // The key passed in, USD, is current when the picker opens.
        EXPECT_EQ(w.CurrentKey().AsString(), "USD");
        w.Tbl().Locate("penznem", Variant(std::string("EUR")));
        // Accepting makes PickStrCode return true and hand back the key and the CP1250 name.
        w.aElfogad->trigger();
        return dialog.result();
    });
    EXPECT_TRUE(PickStrCode("USD", true, "penznem", key, name, Utf8ToCp1250("Pénznem")));
    EXPECT_EQ(key, "EUR");
    EXPECT_EQ(Cp1250ToUtf8(name), "Euró");

    DialogSeam::QueueAnswer([](QDialog& dialog) {
        // Closing cancels: PickStrCode returns false and clears key to an empty string.
        static_cast<Tfrm_TorzsadatStr&>(dialog).aBezar->trigger();
        return dialog.result();
    });
    EXPECT_FALSE(PickStrCode("USD", true, "penznem", key, name, Utf8ToCp1250("Pénznem")));
    EXPECT_EQ(key, "");
}
