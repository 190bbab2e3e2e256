/*
 * Drives the client list window Tfrm_TorzsUgyfel and the client editor Tfrm_TorzsUgyfel_Szerkeszt
 * against a demo test database, then checks both the widgets and the rows stored. Dialogs are
 * answered through DialogSeam. QueueAnswer queues a lambda that gets the next dialog and returns
 * its result, QueueButton queues a message box button, and Records lists the dialogs and boxes
 * that came up, so tests can count and read them. Window texts are Windows-1250 and are compared
 * after Cp1250ToUtf8 or U, while Scalar reads expected values straight from the database in UTF-8.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CodePage.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DialogSeam.h"
#include "ProgramFolders.h"
#include "ScopedTestDatabase.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "Tfrm_TorzsUgyfel.h"
#include "Tfrm_TorzsUgyfel_Szerkeszt.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// Before each test this puts the program folders in a scratch folder and opens a fresh demo
// database. After each test it fails if any queued answer was not taken.
class ClientWindowsTest : public ::testing::Test {
protected:
    // Reset clears answers and records left over from an earlier test. The database "e2cl" gets
    // the schema and demo rows and is opened as the shared connection.
    void SetUp() override {
        DialogSeam::Reset();
        SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
        db_ = std::make_unique<ScopedTestDatabase>(
            "e2cl", TestDatabaseOptions{.schema = true, .demo = true, .connection = TestConnection::Shared});
    }
    // Undoes SetUp in reverse order, then checks that every queued answer was used before the seam
    // is cleared.
    void TearDown() override {
        db_.reset();
        SetProgramFolders({});
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
    }

    // One value through the mariadb client, UTF-8.
    std::string Scalar(const std::string& utf8Sql) { return QueryValue(db_->Name(), utf8Sql); }
    // Gives the current row's name in UTF-8 so that it can be compared with Scalar output.
    static std::string Name(ListWindow& w) { return Cp1250ToUtf8(w.Tbl().FieldByName("ugyfel_nev").AsString()); }

    ScratchDir scratch_;
    std::unique_ptr<ScopedTestDatabase> db_;
};

// Throws if a queued answer received some other dialog, so a wrong dialog fails the test rather
// than being used as an editor.
Tfrm_TorzsUgyfel_Szerkeszt& Editor(QDialog& dialog) {
    auto* editor = qobject_cast<Tfrm_TorzsUgyfel_Szerkeszt*>(&dialog);
    if (!editor) throw std::runtime_error("not the client editor");
    return *editor;
}

}  // namespace

TEST_F(ClientWindowsTest, SearchLooksInNameContactAddressAndTelephone) {
    // NO_AUTO_VALUE_ON_ZERO lets id 0 be stored as 0. The rows 0 and -1 are there to show that the
    // base condition hides them.
    Scalar(
        "SET SESSION sql_mode = 'NO_AUTO_VALUE_ON_ZERO';"
        "INSERT INTO ugyfel (ugyfel, ugyfel_nev) VALUES (0, 'Kovács nulla'), (-1, 'Kovács negatív');");
    Tfrm_TorzsUgyfel w(db_->Db(), Utf8ToCp1250("Ügyfél választás"), false);
    w.Open();
    EXPECT_EQ(w.QueryLines()[1], "WHERE (ugyfel > 0)");
    // The demo data gives 50 visible clients, ordered by name with the first one current.
    EXPECT_EQ(w.Model().rowCount(), 50);
    EXPECT_EQ(Name(w), Scalar("SELECT ugyfel_nev FROM ugyfel WHERE ugyfel > 0 ORDER BY ugyfel_nev LIMIT 1"));

    // Each typed text becomes the base condition AND an OR of one LIKE per search column. A quote
    // is doubled. One typed backslash becomes four in the SQL text: the literal halves them to
    // two, and LIKE reads the two as one plain backslash.
    struct Case {
        const char* typed;
        const char* condition;  // the whole WHERE condition
        const char* current;    // the current row's name begins with it ("" : any)
    } cases[] = {
        {"kov",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%kov%') OR (ui LIKE '%kov%') OR (cimstr LIKE '%kov%') OR "
         "(telefon LIKE '%kov%'))",
         "Kov"},
        {"veszprém",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%veszprém%') OR (ui LIKE '%veszprém%') OR (cimstr LIKE "
         "'%veszprém%') OR (telefon LIKE '%veszprém%'))",
         ""},
        {"555 0101",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%555 0101%') OR (ui LIKE '%555 0101%') OR (cimstr LIKE "
         "'%555 0101%') OR (telefon LIKE '%555 0101%'))",
         ""},
        {"O'Br",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%O''Br%') OR (ui LIKE '%O''Br%') OR (cimstr LIKE '%O''Br%') OR "
         "(telefon LIKE '%O''Br%'))",
         ""},
        // A backslash stands for itself, in the literal and in the pattern.
        {"a\\b",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%a\\\\\\\\b%') OR (ui LIKE '%a\\\\\\\\b%') OR (cimstr LIKE "
         "'%a\\\\\\\\b%') OR (telefon LIKE '%a\\\\\\\\b%'))",
         ""},
        // "_" keeps its LIKE meaning: any one character.
        {"_",
         "(ugyfel > 0) AND ((ugyfel_nev LIKE '%_%') OR (ui LIKE '%_%') OR (cimstr LIKE '%_%') OR "
         "(telefon LIKE '%_%'))",
         ""},
        {"", "(ugyfel > 0)", ""},
    };
    for (const Case& c : cases) {
        // Setting the text alone re-runs the query, and the test waits for no key or timer.
        w.SearchEdit()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Cp1250ToUtf8(w.CurrentCondition()), c.condition) << c.typed;
        // The window's row count must equal the same condition counted straight on vw_ugyfel.
        const std::string expectedRows = Scalar(std::string("SELECT COUNT(*) FROM vw_ugyfel WHERE ") + c.condition);
        EXPECT_EQ(std::to_string(w.Model().rowCount()), expectedRows) << c.typed;
        // An empty `current` skips the current-row check.
        if (*c.current) {
            EXPECT_EQ(Name(w).rfind(c.current, 0), 0u) << c.typed << ": " << Name(w);
        }
    }
    EXPECT_GT(w.Model().rowCount(), 0);
    EXPECT_TRUE(DialogSeam::Records().empty()) << "no search may fail";
    // The contact person is searched too, and the rows 0 and -1 never show.
    w.SearchEdit()->setText(U("Kovács"));
    EXPECT_EQ(std::to_string(w.Model().rowCount()),
              Scalar("SELECT COUNT(*) FROM ugyfel WHERE ugyfel > 0 AND (ugyfel_nev LIKE '%Kovács%' OR ui LIKE "
                     "'%Kovács%')"));
    for (int row = 0; row < w.Model().rowCount(); ++row) EXPECT_GT(w.Model().FieldValue(row, "ugyfel").AsInt(), 0);

    // A title click sorts by that column.
    w.SearchEdit()->clear();
    emit w.DBGrid1()->titleClicked(3);
    EXPECT_EQ(w.QueryLines()[2], "ORDER BY telefon;");
    EXPECT_TRUE(w.Model().IsSortColumn(3));
    EXPECT_FALSE(w.Model().IsSortColumn(0));
}

TEST_F(ClientWindowsTest, PickerReturnsTheChosenClientOrMinusOne) {
    std::string name = "unchanged";
    // The picker opens positioned on key 5. Moving to 7 and accepting makes PickClient return 7
    // and fill in that client's name.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsUgyfel&>(dialog);
        EXPECT_EQ(dialog.windowTitle(), U("Ügyfél választás"));
        EXPECT_TRUE(w.aElfogad->isVisible());
        EXPECT_EQ(w.CurrentKey().AsInt(), 5);
        w.Tbl().Locate("ugyfel", Variant(7));
        w.aElfogad->trigger();
        return dialog.result();
    });
    EXPECT_EQ(PickClient(5, true, name, Utf8ToCp1250("Ügyfél választás")), 7);
    EXPECT_EQ(Cp1250ToUtf8(name), Scalar("SELECT ugyfel_nev FROM ugyfel WHERE ugyfel = 7"));

    name = "unchanged";
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        // Closing without accepting returns -1 and leaves the name argument untouched.
        static_cast<Tfrm_TorzsUgyfel&>(dialog).aBezar->trigger();
        return dialog.result();
    });
    EXPECT_EQ(PickClient(5, true, name, Utf8ToCp1250("Ügyfél választás")), -1);
    EXPECT_EQ(name, "unchanged");

    // A client that does not exist leaves the first row current.
    Tfrm_TorzsUgyfel missing(db_->Db(), "x", true);
    missing.Open(Variant(99999));
    EXPECT_EQ(missing.Model().CurrentRow(), 0);

    // Browse mode: Enter on the grid keeps the window, a double click edits.
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& w = static_cast<Tfrm_TorzsUgyfel&>(dialog);
        EXPECT_FALSE(w.aElfogad->isVisible());
        ShowAndActivate(dialog);
        w.DBGrid1()->setFocus();
        QTest::keyClick(w.DBGrid1(), Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        bool edited = false;
        DialogSeam::QueueAnswer([&](QDialog& editor) {
            edited =
                Editor(editor).FieldEdit("ugyfel_nev")->text() == ToUi(w.Tbl().FieldByName("ugyfel_nev").AsString());
            editor.reject();
            return editor.result();
        });
        const QRect cell = w.DBGrid1()->visualRect(w.Model().index(w.Model().CurrentRow(), 0));
        QTest::mouseDClick(w.DBGrid1()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_TRUE(edited);
        w.aBezar->trigger();
        return dialog.result();
    });
    EXPECT_EQ(PickClient(3, false, name, Utf8ToCp1250("Ügyfél választás")), -1);
}

TEST_F(ClientWindowsTest, AddEditAndDeleteThroughTheWindows) {
    Tfrm_TorzsUgyfel w(db_->Db(), Utf8ToCp1250("Ügyfél választás"), false);
    w.Open();

    // A new client: capitals as the words are typed, the town from the postcode.
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& e = Editor(dialog);
        EXPECT_EQ(dialog.windowTitle(), U("Ügyfél szerkesztés"));
        ShowAndActivate(dialog);
        e.FieldEdit("ugyfel_nev")->setFocus();
        TypeText(e.FieldEdit("ugyfel_nev"), "kovács-nagy ödön és társa");
        EXPECT_EQ(e.FieldEdit("ugyfel_nev")->text(), U("Kovács-nagy Ödön És Társa"));
        TypeText(e.FieldEdit("ui"), "o'brien űrhajós");
        EXPECT_EQ(e.FieldEdit("ui")->text(), U("O'brien Űrhajós"));
        TypeText(e.FieldEdit("telefon"), "+36 88 123");
        e.FieldEdit("irsz")->setFocus();
        TypeText(e.FieldEdit("irsz"), "8200");
        QTest::keyClick(e.FieldEdit("irsz"), Qt::Key_Return);  // Enter moves on, leaving the postcode
        EXPECT_TRUE(e.FieldEdit("varos")->hasFocus());
        EXPECT_EQ(e.FieldEdit("varos")->text(), U("Veszprém"));
        TypeText(e.FieldEdit("cim"), "Fő utca 1.");
        TypeText(e.FieldEdit("emil"), "iroda@example.hu");
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    // The new client becomes the current row, and the list grows from 50 to 51. MAX(ugyfel) is its
    // id because it is the newest row.
    w.aUj->trigger();
    const std::string id = Scalar("SELECT MAX(ugyfel) FROM ugyfel");
    EXPECT_EQ(w.CurrentKey().AsString(), id);
    EXPECT_EQ(w.Model().rowCount(), 51);
    EXPECT_EQ(Scalar("SELECT CONCAT_WS('|', ugyfel_nev, ui, telefon, irsz, varos, cim, emil) FROM ugyfel WHERE "
                     "ugyfel = " +
                     id),
              "Kovács-nagy Ödön És Társa|O'brien Űrhajós|+36 88 123|8200|Veszprém|Fő utca 1.|iroda@example.hu");
    // The view builds cimstr as "postcode town, address".
    EXPECT_EQ(Scalar("SELECT cimstr FROM vw_ugyfel WHERE ugyfel = " + id), "8200 Veszprém, Fő utca 1.");

    // Editing: a filled town is never overwritten by another postcode.
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& e = Editor(dialog);
        ShowAndActivate(dialog);
        EXPECT_EQ(e.FieldEdit("varos")->text(), U("Veszprém"));
        e.FieldEdit("irsz")->setFocus();
        e.FieldEdit("irsz")->setText("1011");
        e.FieldEdit("telefon")->setFocus();
        EXPECT_EQ(e.FieldEdit("varos")->text(), U("Veszprém"));
        e.FieldEdit("telefon")->setText("+36 1 111 2222");
        QTest::keyClick(e.FieldEdit("telefon"), Qt::Key_Return, Qt::ControlModifier);  // Ctrl+Enter saves
        return dialog.result();
    });
    w.aSzerkeszt->trigger();
    EXPECT_EQ(w.CurrentKey().AsString(), id);
    EXPECT_EQ(Scalar("SELECT CONCAT_WS('|', irsz, varos, telefon) FROM ugyfel WHERE ugyfel = " + id),
              "1011|Veszprém|+36 1 111 2222");

    // Cancelling changes nothing.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        Editor(dialog).FieldEdit("ugyfel_nev")->setText("Elvetett");
        QTest::mouseClick(Editor(dialog).CancelButton(), Qt::LeftButton);
        return dialog.result();
    });
    w.aSzerkeszt->trigger();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ugyfel WHERE ugyfel_nev = 'Elvetett'"), "0");

    // Deleting a client that entries name is refused with their number,
    // deleted entries counted too; the client and the entries stay as they were.
    Scalar(
        "INSERT INTO iktato (iktato, iktatoszam, alszam, datum, ugyfel, torolve) "
        "SELECT 80000 + seq, seq, 1, '2031-01-02', " +
        id + ", IF(seq % 9 = 0, 'I', 'N') FROM seq_1_to_27");
    const std::string names = "Kovács-nagy Ödön És Társa";
    ASSERT_TRUE(w.Tbl().Locate("ugyfel", Variant(std::stoi(id))));
    // Yes answers the confirmation and Ok answers the refusal. Three editor dialogs came before
    // them, which makes five records.
    DialogSeam::QueueButton(QMessageBox::Yes);
    DialogSeam::QueueButton(QMessageBox::Ok);
    w.aTorol->trigger();
    ASSERT_EQ(DialogSeam::Records().size(), 5u);
    EXPECT_EQ(DialogSeam::Records()[3].text, U("Valóban töröljem a sort?"));
    EXPECT_EQ(DialogSeam::Records()[4].text,
              U("Az ügyfél nem törölhető: 27 iktatott tétel hivatkozik rá (a törölt tételekkel együtt)."));
    EXPECT_EQ(Scalar("SELECT ugyfel_nev FROM ugyfel WHERE ugyfel = " + id), names);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM vw_iktato WHERE ugyfel_nev = '" + names + "'"), "27");
    EXPECT_EQ(w.Model().rowCount(), 51);
    EXPECT_EQ(w.CurrentKey().AsString(), id);

    // A client no entry names goes at once.
    Scalar("INSERT INTO ugyfel (ugyfel, ugyfel_nev) VALUES (900, 'Škoda Auto a.s.')");
    w.Requery();
    ASSERT_TRUE(w.Tbl().Locate("ugyfel", Variant(900)));
    DialogSeam::QueueButton(QMessageBox::Yes);
    w.aTorol->trigger();
    ASSERT_EQ(DialogSeam::Records().size(), 6u) << "only the question";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ugyfel WHERE ugyfel = 900"), "0");
    EXPECT_EQ(w.Model().rowCount(), 51);
}

TEST_F(ClientWindowsTest, EditorAcceptsAnyContentAndLooksUpOnlyKnownPostcodes) {
    // An empty client is saved as it is.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        QTest::mouseClick(Editor(dialog).OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    // EditClient(-1) opens the editor for a new client and returns the new id, which lies above
    // the demo ids.
    const int id = EditClient(-1);
    ASSERT_GT(id, 50);
    // "[]" shows that the name was stored as an empty string, since CONCAT with a NULL name would
    // not give "[]".
    EXPECT_EQ(Scalar("SELECT CONCAT('[', ugyfel_nev, ']') FROM ugyfel WHERE ugyfel = " + std::to_string(id)), "[]");

    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& e = Editor(dialog);
        ShowAndActivate(dialog);
        // Postcodes that are not in irsz, one with a quote and a backslash.
        for (const char* postcode : {"9999", "8'2\\"}) {
            e.FieldEdit("irsz")->setFocus();
            e.FieldEdit("irsz")->setText(QString::fromUtf8(postcode));
            e.FieldEdit("cim")->setFocus();
            EXPECT_EQ(e.FieldEdit("varos")->text(), "") << postcode;
        }
        // Columns take no more than they hold.
        EXPECT_EQ(e.FieldEdit("irsz")->maxLength(), 5);
        EXPECT_EQ(e.FieldEdit("ugyfel_nev")->maxLength(), 50);
        dialog.reject();
        return dialog.result();
    });
    EXPECT_EQ(EditClient(-1), -1);
    EXPECT_EQ(DialogSeam::Records().size(), 2u) << "no error box";

    // Editing a client that is gone is refused instead of editing another row.
    EXPECT_THROW(EditClient(99999), std::runtime_error);
}

TEST_F(ClientWindowsTest, EditorShowsTheFirstPictureThreeTimesInFive) {
    int shown[3] = {0, 0, 0};
    for (int roll = 0; roll < 5; ++roll) {
        int bound = 0;
        // The editor asks the function for a number below 5 and maps it to a picture. Rolls 0 to 4
        // give picture 0 three times and pictures 1 and 2 once each.
        Tfrm_TorzsUgyfel_Szerkeszt e(db_->Db(), [&](int b) {
            bound = b;
            return roll;
        });
        EXPECT_EQ(bound, 5);
        ASSERT_FALSE(e.Image1->pixmap().isNull());
        ++shown[e.PictureIndex()];
    }
    EXPECT_EQ(shown[0], 3);
    EXPECT_EQ(shown[1], 1);
    EXPECT_EQ(shown[2], 1);
}

TEST_F(ClientWindowsTest, RefusedSaveKeepsTheTypedValues) {
    // The CHECK constraint makes the database refuse the name "Tilos".
    Scalar("ALTER TABLE ugyfel ADD CONSTRAINT nev_ok CHECK (ugyfel_nev <> 'Tilos')");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = Editor(dialog);
        e.FieldEdit("ugyfel_nev")->setText("Tilos");
        e.FieldEdit("telefon")->setText("123");
        // The Ok is queued before the click because the error box comes up during the save.
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the editor stays open";
        EXPECT_EQ(e.FieldEdit("ugyfel_nev")->text(), "Tilos");
        EXPECT_EQ(e.FieldEdit("telefon")->text(), "123");
        e.FieldEdit("ugyfel_nev")->setText("Rendben");
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    const int id = EditClient(-1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar("SELECT CONCAT(ugyfel_nev, '|', telefon) FROM ugyfel WHERE ugyfel = " + std::to_string(id)),
              "Rendben|123");
    // The two records are the critical box naming the constraint and the editor itself.
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
    EXPECT_NE(DialogSeam::Records()[0].text.indexOf("nev_ok"), -1);
}
