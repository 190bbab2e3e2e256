/*
 * Tests the payment method rules, the method editor and the list and pick window against a fresh
 * demo database for each test. The database is opened on the shared connection, as the program
 * itself uses it. The editor is reached through EditPaymentMethod, and the list through
 * PickPaymentMethod or a Tfrm_TorzsFiztip object; their dialogs are answered ahead of time through
 * DialogSeam. Each stored row is read back through the client as one tab-separated line.
 * AppState.torzsszerkeszt grants the right to change master data, and one test takes it away.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "AppState.h"
#include "CodePage.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DataSetOutput.h"
#include "DialogSeam.h"
#include "Lookups.h"
#include "PaymentMethodRules.h"
#include "ProgramFolders.h"
#include "ScopedTestDatabase.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "Tfrm_TorzsFiztip.h"
#include "Tfrm_TorzsFiztip_Szerkeszt.h"
#include "TickCellDelegate.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// The two refusal texts the tests expect: one for a missing right, one for a missing NAV online
// code.
const QString kNoRight = U("Nincs jogosultság a művelethez.");
const QString kNoNavCode = U("NAV online mód nincs beállítva.");

// A demo database of its own for every test (the tests change payment
// methods), used as the shared connection as the program uses it.
class PaymentMethodTest : public ::testing::Test {
protected:
    // Every test starts from the demo data; Connect(false) gives an empty schema instead.
    void SetUp() override { Connect(true); }
    void Connect(bool demo) {
        // Settings are reset to defaults with master-data editing allowed, so an earlier test that
        // took the right away cannot leak into this one.
        AppState = TBeall{};
        AppState.torzsszerkeszt = true;
        DialogSeam::Reset();
        // Program folders point into this test's own scratch directory.
        SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
        database_ = std::make_unique<ScopedTestDatabase>(
            "fiztip", TestDatabaseOptions{.schema = true, .demo = demo, .connection = TestConnection::Shared});
        // Kept so the client queries reach the same database as the program's connection.
        dbName_ = database_->Name();
    }
    void TearDown() override {
        // The database is dropped first. Then an answer still queued fails the test, since the
        // dialog it was meant for never opened.
        database_.reset();
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
        SetProgramFolders({});
    }

    // One row of fiztip through the mariadb client, tab-separated (UTF-8).
    std::string Row(int id) {
        // Fields come as fiztip, fiztip_nev, fizetve, fizhat, vanpenztarbiz, kellkerek, torolve,
        // csekkes, ptgszlah and dorsa. IFNULL prints NULL as a word, so an unset ptgszlah or dorsa
        // differs from an empty string.
        return QueryValue(dbName_,
                          "SELECT fiztip, fiztip_nev, fizetve, fizhat, vanpenztarbiz, kellkerek, torolve,"
                          " csekkes, IFNULL(ptgszlah, 'NULL'), IFNULL(dorsa, 'NULL') FROM fiztip"
                          " WHERE fiztip = " +
                              std::to_string(id) + ";");
    }
    std::string Scalar(const std::string& sql) { return QueryValue(dbName_, sql); }
    // The editor's OK button is found by its object name.
    static QPushButton* OkOf(QDialog& dialog) { return dialog.findChild<QPushButton*>("OKBtn"); }
    // Only the message texts, in the order they were shown.
    static std::vector<QString> Texts() {
        std::vector<QString> texts;
        for (const auto& r : DialogSeam::Records()) texts.push_back(r.text);
        return texts;
    }

    ScratchDir scratch_;
    std::string dbName_;
    std::unique_ptr<ScopedTestDatabase> database_;
};

}  // namespace

// The NAV codes are exactly these five, in this order, matched case-sensitively and without
// trimming, so "cash" and "CASH " fail. CapitalizeFirstTyped raises only a plain a to z first
// letter: "kp" becomes "Kp", while "á", "ő", a digit and empty text stay as given.
TEST(PaymentMethodRules, NavCodesAndTheFirstLetter) {
    EXPECT_EQ(NavPaymentCodes(), (std::vector<std::string>{"TRANSFER", "CASH", "CARD", "VOUCHER", "OTHER"}));
    for (const char* code : {"TRANSFER", "CASH", "CARD", "VOUCHER", "OTHER"}) EXPECT_TRUE(IsNavPaymentCode(code));
    for (const char* code : {"", "cash", "CASH ", "BANK", "TRANSFERX"}) EXPECT_FALSE(IsNavPaymentCode(code)) << code;

    const std::pair<const char*, const char*> names[] = {{"a", "A"}, {"z", "Z"}, {"kp", "Kp"}, {"á", "á"},
                                                         {"ő", "ő"}, {"1", "1"}, {"A", "A"},   {"", ""}};
    for (const auto& [typed, expected] : names)
        EXPECT_EQ(CapitalizeFirstTyped(Utf8ToCp1250(typed)), Utf8ToCp1250(expected)) << typed;
}

TEST_F(PaymentMethodTest, NewMethodPaidAtOnceIsStoredWithoutTermUnderTheNextKey) {
    // Key 8 is marked deleted but still taken: the new key is 9.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        EXPECT_EQ(w.windowTitle(), U("Fizetési típus szerkesztése"));
        // A new row starts with term 0, no NAV code chosen, five codes offered and every box
        // unticked.
        EXPECT_EQ(w.EditFizhat->text(), "0");
        EXPECT_EQ(w.ComboNav->currentIndex(), -1);
        EXPECT_EQ(w.ComboNav->count(), 5);
        for (QCheckBox* box : {w.CheckFizetve, w.CheckPenztar, w.CheckKerekit, w.CheckCsekkes, w.CheckPtgszlah})
            EXPECT_FALSE(box->isChecked());
        w.EditNev->setText(U("Zseb"));
        w.EditFizhat->setText("8");
        w.CheckFizetve->setChecked(true);
        w.CheckKerekit->setChecked(true);
        // Index 1 is CASH in the NAV code order.
        w.ComboNav->setCurrentIndex(1);
        OkOf(w)->click();
        return w.result();
    });
    // Paid at once, so the typed term 8 is stored as 0, and the unticked ptgszlah is stored as
    // NULL.
    EXPECT_EQ(EditPaymentMethod(-1), 9);
    EXPECT_EQ(Row(9), "9\tZseb\tI\t0\tN\tI\tN\tN\tNULL\tCASH");
    EXPECT_EQ(DialogSeam::Records().size(), 1u);

    // A term stays when the method is not paid at once; the key goes on.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        w.EditNev->setText(U("Halasztott"));
        w.EditFizhat->setText("45");
        w.CheckPtgszlah->setChecked(true);
        w.ComboNav->setCurrentText("OTHER");
        OkOf(w)->click();
        return w.result();
    });
    // Not paid at once, so the term 45 is kept. The ticked ptgszlah is stored as I, and the next
    // key is 10.
    EXPECT_EQ(EditPaymentMethod(-1), 10);
    EXPECT_EQ(Row(10), "10\tHalasztott\tN\t45\tN\tN\tN\tN\tI\tOTHER");
}

TEST_F(PaymentMethodTest, WithoutNavCodeTheEditorRefusesAndStaysOpen) {
    const std::string count = Scalar("SELECT COUNT(*) FROM fiztip;");
    DialogSeam::QueueAnswer([this, count](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        ShowAndActivate(w);
        w.EditNev->setFocus();
        TypeText(w.EditNev, "utalvány");
        // OK without a NAV code is refused: the editor stays open and focus moves to the NAV combo
        // box.
        OkOf(w)->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.ComboNav->hasFocus());
        // Ctrl+Enter tests the same.
        QTest::keyClick(w.EditNev, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(w.isVisible());
        // Neither refusal wrote a row.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM fiztip;"), count);
        w.ComboNav->setCurrentText("VOUCHER");
        // Once a code is set, Ctrl with keypad Enter on the combo box saves.
        QTest::keyClick(w.ComboNav, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        return w.result();
    });
    // The first two texts are the two refusals, the first shown as a Critical box. The lowercase
    // typed name was stored capitalised.
    EXPECT_EQ(EditPaymentMethod(-1), 9);
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[0], kNoNavCode);
    EXPECT_EQ(Texts()[1], kNoNavCode);
    EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Row(9), U("9\tUtalvány\tN\t0\tN\tN\tN\tN\tNULL\tVOUCHER").toStdString());
}

TEST_F(PaymentMethodTest, FirstLetterTypedIntoAnEmptyNameIsCapitalOnlyForAToZ) {
    Tfrm_TorzsFiztip_Szerkeszt w(database_->Db());
    ASSERT_TRUE(w.OpenRow(-1));
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"a", "A"}, {"átutalás", "átutalás"}, {"kp kassza", "Kp kassza"}, {"9 nap", "9 nap"}};
    for (const Case& c : cases) {
        w.EditNev->clear();
        TypeText(w.EditNev, c.typed);
        // "a" and "kp kassza" get a capital. "átutalás" starts with an accented letter and "9 nap"
        // with a digit, so both stay as typed.
        EXPECT_EQ(w.EditNev->text(), U(c.shown)) << c.typed;
    }
    // Only an empty name: a letter typed in front of text stays as typed.
    w.EditNev->setText("Bank");
    w.EditNev->setCursorPosition(0);
    TypeText(w.EditNev, "x");
    EXPECT_EQ(w.EditNev->text(), "xBank");
    w.reject();
}

TEST_F(PaymentMethodTest, EditingKeepsWhatWasNotTouchedAndStoresAwkwardNamesExactly) {
    // Quotes, a backslash, LIKE characters and accents; fifteen characters.
    const char* name = "O'B\\%_ő\"ű kp 15";
    // ő and ű take one byte each in CP1250 but two in UTF-8, so the length is checked in the
    // stored encoding.
    ASSERT_EQ(Utf8ToCp1250(name).size(), 15u);
    // Row 6 is kept to prove that editing row 1 leaves other rows alone.
    const std::string before6 = Row(6);
    DialogSeam::QueueAnswer([name](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        // Method 1 opens with its stored values: term 8, ptgszlah ticked and TRANSFER.
        EXPECT_EQ(w.EditNev->text(), U("Átutalás 8 nap"));
        EXPECT_EQ(w.EditFizhat->text(), "8");
        EXPECT_TRUE(w.CheckPtgszlah->isChecked());
        EXPECT_EQ(w.ComboNav->currentText(), "TRANSFER");
        w.EditNev->setText(U(name));
        OkOf(w)->click();
        return w.result();
    });
    EXPECT_EQ(EditPaymentMethod(1), 1);
    // The stored bytes are compared in hex, so no conversion on the way back can hide a changed
    // character.
    EXPECT_EQ(Scalar("SELECT HEX(fiztip_nev) FROM fiztip WHERE fiztip = 1;"), "4F27425C255FF522FB206B70203135");
    // The fields not touched in the editor keep their values.
    EXPECT_EQ(Scalar("SELECT CONCAT_WS('|', fizetve, fizhat, ptgszlah, dorsa, torolve) FROM fiztip WHERE fiztip = 1;"),
              "N|8|I|TRANSFER|N");
    EXPECT_EQ(Row(6), before6);
    // LookupName returns the new name exactly, in CP1250.
    EXPECT_EQ(LookupName(1, "fiztip", ""), Utf8ToCp1250(name));

    // Cancelled: nothing written.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        w.EditNev->setText("Elvetve");
        w.findChild<QPushButton*>("CancelBtn")->click();
        return w.result();
    });
    // Cancel returns -1, and method 2 keeps its name.
    EXPECT_EQ(EditPaymentMethod(2), -1);
    EXPECT_EQ(LookupName(2, "fiztip", ""), Utf8ToCp1250("Átutalás 15 nap"));

    // A method marked deleted (or gone) cannot be edited: no other row is
    // put in its place.
    const std::string before8 = Row(8);
    // Key 8 is marked deleted and key 77 does not exist, so both give -1. The refusal for key 8 is
    // the third record, a Critical box, and row 8 is left as it was.
    EXPECT_EQ(EditPaymentMethod(8), -1);
    EXPECT_EQ(EditPaymentMethod(77), -1);
    ASSERT_EQ(DialogSeam::Records().size(), 4u);
    EXPECT_EQ(DialogSeam::Records()[2].icon, QMessageBox::Critical);
    EXPECT_EQ(Row(8), before8);
}

TEST_F(PaymentMethodTest, FirstMethodInAnEmptyTableGetsKeyOne) {
    // The demo database is dropped and an empty one is connected in its place.
    database_.reset();
    Connect(false);
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM fiztip;"), "0");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        w.EditNev->setText(U("Átutalás"));
        w.ComboNav->setCurrentText("TRANSFER");
        OkOf(w)->click();
        return w.result();
    });
    // With no rows, the first key is 1. Untouched fields take the editor's defaults: N flags, term
    // 0 and NULL ptgszlah.
    EXPECT_EQ(EditPaymentMethod(-1), 1);
    EXPECT_EQ(Row(1), U("1\tÁtutalás\tN\t0\tN\tN\tN\tN\tNULL\tTRANSFER").toStdString());
}

TEST_F(PaymentMethodTest, ListShowsTheViewWithTicksAndSearchesByName) {
    Tfrm_TorzsFiztip w(database_->Db());
    w.Open();
    EXPECT_EQ(w.objectName(), "frm_TorzsFiztip");
    EXPECT_EQ(w.windowTitle(), U("Fizetési típusok"));
    // The list reads the view vw_fiztip, not the table, with fiztip > 0 as its base condition and
    // name order.
    EXPECT_EQ(w.QueryLines(), (SqlLines{"SELECT * FROM vw_fiztip", "WHERE (fiztip > 0)", "ORDER BY fiztip_nev;"}));
    EXPECT_EQ(w.aUj->text(), U("Új sor"));
    QStringList labels;
    for (QLabel* label : w.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(U("Fizetési módok")));
    // Accept stays hidden when the window is opened on its own rather than as a picker.
    EXPECT_FALSE(w.aElfogad->isVisible());
    const char* titles[] = {"Fizetési mód", "Fiz.határidő", "Fizetve?", "Pénztárbiz.?", "Kerekítés?"};
    ASSERT_EQ(w.Model().columnCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Model().headerData(i, Qt::Horizontal).toString(), U(titles[i]));

    // What the view returns, in name order (the deleted method is left out
    // by this schema's view).
    EXPECT_EQ(w.Model().rowCount(), std::stoi(Scalar("SELECT COUNT(*) FROM vw_fiztip WHERE fiztip > 0;")));
    std::vector<std::string> names;
    for (int row = 0; row < w.Model().rowCount(); ++row) names.push_back(w.Model().DisplayText(row, 0));
    std::string expected = Scalar("SELECT GROUP_CONCAT(fiztip_nev ORDER BY fiztip_nev SEPARATOR '|') FROM vw_fiztip;");
    std::string joined;
    // Names are joined with | in UTF-8 to compare with the server's GROUP_CONCAT.
    for (const auto& n : names) joined += (joined.empty() ? "" : "|") + Cp1250ToUtf8(n);
    EXPECT_EQ(joined, expected);
    // The position text reads the row count, a colon and the current row, here the first.
    EXPECT_EQ(w.PositionText(), QString::fromStdString(std::to_string(names.size()) + ": 1"));

    // Column widths: the name takes the width less 364, the others 80.
    w.resize(700, 400);
    ShowAndActivate(w);
    const int gridWidth = w.DBGrid1()->width();
    EXPECT_EQ(w.DBGrid1()->horizontalHeader()->sectionSize(0), gridWidth - 364);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(w.DBGrid1()->horizontalHeader()->sectionSize(i), 80);

    // The yes/no columns are pictures 32 pixels in: a tick for "I" only.
    ASSERT_TRUE(w.TickDelegate()->IsTickColumn(2));
    EXPECT_FALSE(w.TickDelegate()->IsTickColumn(1));
    w.SearchEdit()->setText(U("készp"));
    ASSERT_EQ(w.Model().rowCount(), 1);
    // A single word gives one LIKE on the name, appended to the base condition.
    EXPECT_EQ(w.CurrentCondition(), "(fiztip > 0) AND ((fiztip_nev LIKE '%" + Utf8ToCp1250("készp") + "%'))");
    // Selection and current cell are cleared, so highlight colour cannot cover the tick.
    w.DBGrid1()->clearSelection();
    w.DBGrid1()->setCurrentIndex(QModelIndex());
    const QImage shot = w.DBGrid1()->viewport()->grab().toImage();
    const QImage tick = TickCellDelegate::TickPicture().toImage();
    // Counts strongly green pixels in a strip from 32 to 48 pixels into the cell, over its full
    // height. Widget coordinates are scaled to the grabbed image, which can be larger than the
    // widget on a high-DPI screen.
    auto greenAt = [&](int column) {
        // Készpénz: fizetve I, vanpenztarbiz I, kellkerek I.
        const QRect cell = w.DBGrid1()->visualRect(w.Model().index(0, column));
        int green = 0;
        for (int x = cell.left() + 32; x < cell.left() + 48; ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const QColor c = shot.pixelColor(x * shot.width() / w.DBGrid1()->viewport()->width(),
                                                 y * shot.height() / w.DBGrid1()->viewport()->height());
                if (c.green() > 100 && c.red() < 100 && c.blue() < 100) ++green;
            }
        return green;
    };
    EXPECT_GT(greenAt(2), 5);
    EXPECT_GT(greenAt(4), 5);
    EXPECT_FALSE(tick.isNull());
    w.SearchEdit()->setText(U("csekk"));
    ASSERT_EQ(w.Model().rowCount(), 1);
    w.DBGrid1()->clearSelection();
    const QImage noTicks = w.DBGrid1()->viewport()->grab().toImage();
    int green = 0;
    // The whole viewport is scanned, unscaled, for the same green as above.
    for (int x = 0; x < noTicks.width(); ++x)
        for (int y = 0; y < noTicks.height(); ++y) {
            const QColor c = noTicks.pixelColor(x, y);
            if (c.green() > 100 && c.red() < 100 && c.blue() < 100) ++green;
        }
    EXPECT_EQ(green, 0) << "Csekk has no yes column";

    // The search positions by the name, whatever the sort column.
    w.SearchEdit()->clear();
    // Clicking the term title sorts by fizhat.
    emit w.DBGrid1()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w.QueryLines()[2], "ORDER BY fizhat;");
    w.SearchEdit()->setText(U("átutalás 3"));
    // "átutalás 3" matches only method 3, so it becomes current.
    EXPECT_EQ(w.Tbl().FieldByName("fiztip").AsInteger(), 3);
    // A lone % leaves every row listed.
    w.SearchEdit()->setText(U("%"));
    EXPECT_EQ(w.Model().rowCount(), static_cast<int>(names.size()));
    // A quote in the search text must give an empty list, not a failing query.
    w.SearchEdit()->setText(U("o'b"));
    EXPECT_EQ(w.Model().rowCount(), 0);
    EXPECT_TRUE(DialogSeam::Records().empty()) << "no search may fail";
}

TEST_F(PaymentMethodTest, PickReturnsTheChosenMethodAndItsName) {
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip&>(dialog);
        EXPECT_TRUE(w.aElfogad->isVisible());
        // The picker opens on the passed key 5. Searching "kész" moves to Készpénz, key 4, which
        // is then accepted.
        EXPECT_EQ(w.CurrentKey().AsInt(), 5);
        w.SearchEdit()->setText(U("kész"));
        w.aElfogad->trigger();
        return w.result();
    });
    std::string name = "előző";
    EXPECT_EQ(PickPaymentMethod(5, true, name), 4);
    // The name comes back in CP1250.
    EXPECT_EQ(name, Utf8ToCp1250("Készpénz"));

    // Cancelled: -1 and the name untouched; an unknown id leaves the first
    // row current.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip&>(dialog);
        EXPECT_EQ(w.Model().CurrentRow(), 0);
        w.aBezar->trigger();
        return w.result();
    });
    EXPECT_EQ(PickPaymentMethod(99, true, name), -1);
    EXPECT_EQ(name, Utf8ToCp1250("Készpénz"));
}

TEST_F(PaymentMethodTest, WithoutTheRightMaintenanceIsRefusedButPickingWorks) {
    AppState.torzsszerkeszt = false;
    // A checksum of the whole table shows afterwards that nothing was written.
    const std::string table = Scalar("CHECKSUM TABLE fiztip;");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip&>(dialog);
        w.aUj->trigger();
        w.aSzerkeszt->trigger();
        w.aTorol->trigger();
        w.DBGrid1()->rowDoubleClicked();  // in browse mode: Szerkeszt
        return w.result();
    });
    std::string name;
    EXPECT_EQ(PickPaymentMethod(-1, false, name), -1);
    // Only the refusals: no editor, no confirmation.
    ASSERT_EQ(Texts().size(), 5u);
    // The first four records are the refusals for new, edit, delete and the double-click. The
    // fifth carries the window's title as its caption.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Texts()[i], kNoRight) << i;
    EXPECT_EQ(DialogSeam::Records()[4].caption, U("Fizetési típusok"));
    EXPECT_EQ(Scalar("CHECKSUM TABLE fiztip;"), table);

    // Records are cleared, so the pick below is counted alone.
    DialogSeam::Reset();
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip&>(dialog);
        w.DBGrid1()->rowDoubleClicked();  // in pick mode: Elfogad
        return w.result();
    });
    // In pick mode the double-click accepts the current row, key 2, with no refusal, and leaves
    // one record.
    EXPECT_EQ(PickPaymentMethod(2, true, name), 2);
    EXPECT_EQ(DialogSeam::Records().size(), 1u);
}

TEST_F(PaymentMethodTest, DeleteAsksAndOnlyMarksTheRow) {
    Tfrm_TorzsFiztip w(database_->Db());
    // Opened positioned on method 6.
    w.Open(6);
    const int rows = w.Model().rowCount();
    DialogSeam::QueueButton(QMessageBox::No);
    w.aTorol->trigger();
    // Answered No, the row stays unmarked. The single box is the confirmation question.
    EXPECT_EQ(Scalar("SELECT torolve FROM fiztip WHERE fiztip = 6;"), "N");
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(DialogSeam::Records()[0].caption, U("Megerősítés"));
    EXPECT_EQ(DialogSeam::Records()[0].text, U("Valóban töröljem a sort?"));

    DialogSeam::QueueButton(QMessageBox::Yes);
    w.aTorol->trigger();
    EXPECT_EQ(Scalar("SELECT CONCAT(fiztip_nev, '|', torolve) FROM fiztip WHERE fiztip = 6;"), "Csekk|I");
    EXPECT_EQ(w.Model().rowCount(), rows - 1);
    EXPECT_FALSE(w.Tbl().Locate("fiztip", Variant(6)));
    // The name is still found for entries that carry the method.
    EXPECT_EQ(LookupName(6, "fiztip", ""), "Csekk");
}

TEST_F(PaymentMethodTest, NewAndEditedRowsAreShownWithTheSearchEmptied) {
    Tfrm_TorzsFiztip w(database_->Db());
    w.Open();
    w.SearchEdit()->setText(U("átutalás"));
    // Three rows match "átutalás" before the new row is added.
    ASSERT_EQ(w.Model().rowCount(), 3);
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        e.EditNev->setText(U("Posta"));
        e.ComboNav->setCurrentText("OTHER");
        OkOf(e)->click();
        return e.result();
    });
    w.aUj->trigger();
    // After the save the search is emptied, so the new key 9 is shown among all eight rows, and
    // the position text matches RecordPosText.
    EXPECT_TRUE(w.SearchEdit()->text().isEmpty());
    EXPECT_EQ(w.Model().rowCount(), 8);
    EXPECT_EQ(w.CurrentKey().AsInt(), 9);
    EXPECT_EQ(w.PositionText(), ToUi(RecordPosText(w.Tbl())));

    w.SearchEdit()->setText(U("bank"));
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        EXPECT_EQ(e.EditNev->text(), U("Bankkártya"));
        e.EditNev->setText(U("Kártya"));
        OkOf(e)->click();
        return e.result();
    });
    // Editing from a filtered list also empties the search, and method 5 stays current with its
    // new name.
    w.aSzerkeszt->trigger();
    EXPECT_TRUE(w.SearchEdit()->text().isEmpty());
    EXPECT_EQ(w.CurrentKey().AsInt(), 5);
    EXPECT_EQ(w.Tbl().FieldByName("fiztip_nev").AsString(), Utf8ToCp1250("Kártya"));
}

TEST_F(PaymentMethodTest, RefusedWriteKeepsTheEditorOpenWithWhatWasTyped) {
    // A trigger refuses inserts named Tilos, so a server-side refusal can be watched from inside
    // the editor.
    RunSqlText(dbName_,
               "DELIMITER //\nCREATE TRIGGER fiztip_tilos BEFORE INSERT ON fiztip FOR EACH ROW "
               "IF NEW.fiztip_nev = 'Tilos' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tilos nev'; END IF//\n"
               "DELIMITER ;\n");
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        w.EditNev->setText("Tilos");
        w.EditFizhat->setText("12");
        w.ComboNav->setCurrentText("CARD");
        OkOf(w)->click();
        // The server's refusal is shown; the window and the typed values stay.
        EXPECT_EQ(w.result(), 0);
        EXPECT_EQ(w.EditFizhat->text(), "12");
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM fiztip WHERE fiztip > 8;"), "0");
        // Meanwhile another workstation takes the next key.
        RunSqlText(dbName_,
                   "INSERT INTO fiztip (fiztip, fiztip_nev, torolve, dorsa) VALUES (9, 'Máshol', 'N', 'CASH');");
        // The next try must take a fresh key. It skips the 9 taken meanwhile and stores 10.
        w.EditNev->setText("Rendben");
        OkOf(w)->click();
        return w.result();
    });
    EXPECT_EQ(EditPaymentMethod(-1), 10);
    // Two records; the first carries the trigger's message text.
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.contains("tilos nev"));
    EXPECT_EQ(Row(10), "10\tRendben\tN\t12\tN\tN\tN\tN\tNULL\tCARD");
}

TEST_F(PaymentMethodTest, ValueTypedBackAfterARefusedWriteIsWrittenAgain) {
    // An update trigger refuses a term of 99.
    RunSqlText(dbName_,
               "DELIMITER //\nCREATE TRIGGER fiztip_99 BEFORE UPDATE ON fiztip FOR EACH ROW "
               "IF NEW.fizhat = 99 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'nem 99'; END IF//\n"
               "DELIMITER ;\n");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsFiztip_Szerkeszt&>(dialog);
        w.EditFizhat->setText("99");
        OkOf(w)->click();
        EXPECT_EQ(w.result(), 0);
        w.EditFizhat->setText("15");
        w.EditNev->setText(U("Utalás 15"));
        OkOf(w)->click();
        return w.result();
    });
    // The second click saves the retyped term and name to row 2. ptgszlah and TRANSFER stay as
    // before.
    EXPECT_EQ(EditPaymentMethod(2), 2);
    EXPECT_EQ(DialogSeam::Records().size(), 2u) << "one refusal only";
    EXPECT_EQ(Row(2), U("2\tUtalás 15\tN\t15\tN\tN\tN\tN\tI\tTRANSFER").toStdString());
}
