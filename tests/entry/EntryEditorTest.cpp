/*
 * Drives EditEntry and NewEntries through queued dialog answers, then checks what reached the
 * iktato and iktnaplo tables. EditEntry(-1, tab) starts a new entry; tab 2 asks the direction
 * first, while tabs 0 and 1 go straight to the partner picker. EditEntry(id, -1) opens an existing
 * entry, and both calls return the saved id, or -1 after a cancel. Each test checks the editor's
 * fields from inside its answer, then the rows and DialogSeam::Records. A dialog is recorded only
 * once its answer returns, so the editor comes after any question it asked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "EntryEditorFixture.h"
#include "UiText.h"

namespace {

class EntryEditorTest : public EntryEditorFixture {};

TEST_F(EntryEditorTest, CancelledQuestionsReturnMinusOneAndWriteNothing) {
    struct Case {
        const char* what;
        int tab;
        std::function<void()> queue;
        // Number of dialogs expected in Records, which equals the number of queued answers.
        size_t dialogs;
    };
    const Case cases[] = {
        {"direction question on Összes", 2, [] { DialogSeam::QueueCancel(); }, 1},
        {"partner picker", 0, [] { DialogSeam::QueueCancel(); }, 1},
        {"clerk picker after a partner", 1,
         [] {
             QueueClient(7);
             DialogSeam::QueueCancel();
         },
         2},
    };
    // Counted once before all cases, so together the three cancels must leave both tables
    // unchanged.
    const int entries = Count("iktato");
    const int logRows = Count("iktnaplo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset per case so Records holds only this case's dialogs.
        DialogSeam::Reset();
        c.queue();
        EXPECT_EQ(EditEntry(-1, c.tab), -1);
        EXPECT_EQ(DialogSeam::Records().size(), c.dialogs) << "no editor window after a cancel";
    }
    EXPECT_EQ(Count("iktato"), entries);
    EXPECT_EQ(Count("iktnaplo"), logRows);
}

TEST_F(EntryEditorTest, NewEntryIsPrefilledAndSavedWithTheNextNumberAndOneLogRow) {
    // Taken before the editor opens, since the editor proposes the same figure.
    const int expected = NextNumberOfThisYear();
    // A new entry is expected to get the next id after the current maximum.
    const std::string nextId = Scalar("SELECT MAX(iktato) + 1 FROM iktato");
    // Tab 2 asks the direction; index 1 is stored as irany 2 in the trace below.
    QueueDirection(1);
    QueueClient(7);
    QueueClerk(5);
    QueueEditor([&](Tfrm_Szerkeszt& w) {
        EXPECT_EQ(w.windowTitle(), U("Szerkesztés"));
        EXPECT_EQ(w.ed_Iktatoszam->text(), QString::number(expected));
        EXPECT_EQ(w.ed_Alszam->text(), "1");
        EXPECT_TRUE(w.rb_Kimeno->isChecked());
        EXPECT_TRUE(w.rb_Statusz[0]->isChecked());
        // The clerk name comes from the demo row for clerk 5.
        EXPECT_EQ(w.ed_Ugyintezo->text(), U("Balogh Ildikó"));
        EXPECT_EQ(FromUi(w.ed_Ugyfel->text()), Utf8ToCp1250(Scalar("SELECT ugyfel_nev FROM ugyfel WHERE ugyfel = 7")));
        EXPECT_EQ(w.cb_Penznem->currentText(), "HUF");
        EXPECT_EQ(w.dt_Datum->date(),
                  QDate::fromString(QString::fromStdString(Scalar("SELECT CURDATE()")), Qt::ISODate));
        // The field walk reaches the picked name, never its "..." button.
        EXPECT_TRUE(w.ed_Ugyfel->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(w.btnUgyfel->focusPolicy() & Qt::TabFocus);
        TypeText(w.cb_Targy->lineEdit(), U("ékezet 'idéző' \"x\" back\\slash"));
        TypeText(w.ed_Szamlaszam, QString("abc-1/2026"));
        // The currency arrives prefilled with HUF from AppState, so it is cleared before typing.
        w.cb_Penznem->lineEdit()->clear();
        TypeText(w.cb_Penznem->lineEdit(), QString("eur"));
        // Space as thousands separator and comma as decimal mark; it is stored as 1234.5.
        w.ed_Szamlaertek->setText("1 234,5");
        // The doubled backslash in the literal is one backslash followed by n, not a newline.
        w.ed_Megjegyzes->setText("O'Brien \\n nem sortörés");
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 2);
    EXPECT_EQ(std::to_string(id), nextId);
    // Trace: alszam 1, irany 2, client 7, clerk 5, invoice number and currency upper-cased, group
    // 2 and type 1 from AppState, status 1 from the first radio button, user from AppState, and
    // today's date.
    EXPECT_EQ(
        Scalar("SELECT CONCAT_WS('|', iktatoszam, alszam, irany, ugyfel, ugyintezo, szamlaszam, penznem, "
               "szamlaertek, csoport, tipus, statusz, felhasznalo, datum = CURDATE()) FROM iktato WHERE iktato = " +
               std::to_string(id)),
        std::to_string(expected) + "|1|2|7|5|ABC-1/2026|EUR|1234.5|2|1|1|Teszt Elek|1");
    EXPECT_EQ(Scalar("SELECT targy FROM iktato WHERE iktato = " + std::to_string(id)),
              "Ékezet 'idéző' \"x\" back\\\\slash")
        << "first letter upper case; the client escapes the backslash";
    EXPECT_EQ(Scalar("SELECT megjegyzes FROM iktato WHERE iktato = " + std::to_string(id)),
              "O'Brien \\\\n nem sortörés");
    // GROUP_CONCAT yields a single name, so exactly one log row was written.
    EXPECT_EQ(Scalar("SELECT GROUP_CONCAT(felhasznalo) FROM iktnaplo WHERE iktato = " + std::to_string(id)),
              "Teszt Elek");
}

// Tab 0 asks no direction and stores irany 1; the typed number and sub-number are stored as given,
// giving 4242-3-1.
TEST_F(EntryEditorTest, HandTypedNumberIsKept) {
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        w.ed_Iktatoszam->setText("4242");
        w.ed_Alszam->setText("3");
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        Scalar("SELECT CONCAT(iktatoszam, '-', alszam, '-', irany) FROM iktato WHERE iktato = " + std::to_string(id)),
        "4242-3-1");
}

TEST_F(EntryEditorTest, PickerButtonsSetKeyAndNameAndMoveTheFocusOn) {
    QueueEditor([](Tfrm_Szerkeszt& w) {
        w.show();
        // Queued while the editor is open, so it answers the clerk picker that the button below
        // opens.
        DialogSeam::QueueAnswer([](QDialog& dialog) {
            auto& list = static_cast<Tfrm_Torzsadat&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), U("Ügyintéző"));
            EXPECT_EQ(list.CurrentKey().AsInt(), 2) << "the current clerk is preselected";
            list.Tbl().Locate("ugyintezo", Variant(6));
            list.aElfogad->trigger();
            return dialog.result();
        });
        w.btnUgyintezo->click();
        EXPECT_EQ(w.ed_Ugyintezo->text(), U("Farkas Zoltán"));
        EXPECT_EQ(w.focusWidget(), w.ed_Ugyfel) << "the focus moves on to the next field, the partner";

        DialogSeam::QueueCancel();
        w.btnTipus->click();
        EXPECT_EQ(w.ed_Tipus->text(), U("Számla")) << "a cancel changes nothing";
        w.btnOk->click();
    });
    // Sets clerk 2 so the preselection check holds, and type 1 so the cancelled type picker leaves
    // a known name.
    RunSqlText(db_->Name(), "UPDATE iktato SET ugyintezo = 2, tipus = 1 WHERE iktato = 4");
    const int id = EditEntry(4, -1);
    // Clerk changed to 6, type left at 1 by the cancel.
    EXPECT_EQ(Scalar("SELECT CONCAT(ugyintezo, '/', tipus) FROM iktato WHERE iktato = 4"), "6/1");
    EXPECT_EQ(id, 4);
}

// Enter walks the fields (the picked names among them) and never stops on a
// "..." button, so it opens no picker; F4 on a picked field opens its
// picker, and the walk goes on from there.
TEST_F(EntryEditorTest, EnterWalksTheFieldsAndF4OpensTheirPickers) {
    QueueEditor([](Tfrm_Szerkeszt& w) {
        // The window must be active for keyboard focus and keyClick to reach its fields; the
        // wrapper stops this answer when the helper's own assertions fail.
        ASSERT_NO_FATAL_FAILURE(ShowAndActivate(w));
        w.ed_Iktatoszam->setFocus();
        std::vector<QWidget*> walk;
        // At most 40 presses, so a walk that never reaches ed_Megjegyzes still ends.
        for (int i = 0; i < 40 && (walk.empty() || walk.back() != w.ed_Megjegyzes); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            walk.push_back(QApplication::focusWidget());
        }
        auto walked = [&walk](QWidget* widget) { return std::find(walk.begin(), walk.end(), widget) != walk.end(); };
        for (QPushButton* picker : {w.btnTipus, w.btnUgyintezo, w.btnUgyfel, w.btnCsoport, w.btnFiztip})
            EXPECT_FALSE(walked(picker)) << "Enter stopped on a picker button";
        for (QWidget* field : std::initializer_list<QWidget*>{w.ed_Tipus, w.cb_Targy, w.ed_Ugyintezo, w.ed_Ugyfel,
                                                              w.ed_Szamlaszam, w.cb_Penznem, w.ed_Szamlaertek,
                                                              w.ed_Csoport, w.ed_Fiztip, w.ed_Megjegyzes})
            EXPECT_TRUE(walked(field)) << field->metaObject()->className();
        // Inside the editor's answer Records is still empty, so any record here would be a picker.
        EXPECT_TRUE(DialogSeam::Records().empty()) << "no picker was opened";
        EXPECT_TRUE(w.isVisible());

        // F4 opens the clerk picker, which this answer closes with clerk 6.
        QueueClerk(6);
        w.ed_Ugyintezo->setFocus();
        QTest::keyClick(w.ed_Ugyintezo, Qt::Key_F4);
        EXPECT_EQ(w.ed_Ugyintezo->text(), U("Farkas Zoltán"));
        EXPECT_EQ(QApplication::focusWidget(), w.ed_Ugyfel);
        EXPECT_EQ(DialogSeam::Records().size(), 1u);
        w.btnMegsem->click();
    });
    // The editor was closed with cancel, so nothing is saved and -1 comes back.
    EXPECT_EQ(EditEntry(4, -1), -1);
}

TEST_F(EntryEditorTest, DuplicateInvoiceNumberIsAskedOnlyForNewEntriesViaOk) {
    // The existing number sits on a deleted entry, so the check also counts deleted entries.
    RunSqlText(db_->Name(), "UPDATE iktato SET szamlaszam = 'DUP-1', torolve = 'I' WHERE iktato = 3");
    const int entries = Count("iktato");
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        TypeText(w.ed_Szamlaszam, QString("dup-1"));
        // The confirmation question gets No, and the editor stays open with its result Rejected.
        DialogSeam::QueueButton(QMessageBox::No);
        w.btnOk->click();
        EXPECT_EQ(w.result(), QDialog::Rejected) << "No keeps the editor open";
        // Typed in lower case, shown upper-cased.
        EXPECT_EQ(w.ed_Szamlaszam->text(), "DUP-1");
        DialogSeam::QueueButton(QMessageBox::Yes);
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 0);
    ASSERT_GT(id, 0);
    // Index 2 is the first of the two questions; the editor comes last because it is recorded when
    // its answer returns.
    ASSERT_EQ(DialogSeam::Records().size(), 5u) << "partner, clerk, the question twice, the editor";
    EXPECT_EQ(DialogSeam::Records()[2].text, U("Ez a számlaszám már korábban létezett. Folytatod?"));
    EXPECT_EQ(DialogSeam::Records()[2].caption, U("Megerősítés"));
    EXPECT_EQ(Count("iktato"), entries + 1);

    // Ctrl+Enter saves a new entry without the question.
    DialogSeam::Reset();
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        TypeText(w.ed_Szamlaszam, QString("DUP-1"));
        // Ctrl+Return saves and closes without asking, so only partner, clerk and editor are
        // recorded.
        QTest::keyClick(w.ed_Szamlaszam, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_GT(EditEntry(-1, 0), 0);
    EXPECT_EQ(DialogSeam::Records().size(), 3u) << "no question";

    // Editing never asks.
    DialogSeam::Reset();
    // Opening an existing id skips the pickers, and no question is asked.
    QueueEditor([](Tfrm_Szerkeszt& w) { w.btnOk->click(); });
    EXPECT_EQ(EditEntry(id, -1), id);
    EXPECT_EQ(DialogSeam::Records().size(), 1u);
}

TEST_F(EntryEditorTest, EditKeepsTheNumberFillsPerformanceDateAndCancelTouchesNothing) {
    // An empty performance date lets the second edit show that the editor fills it with today.
    RunSqlText(db_->Name(), "UPDATE iktato SET dat_telj = NULL, megjegyzes = 'régi' WHERE iktato = 5");
    // Snapshot of the fields that editing must keep, compared after the save below.
    const std::string before =
        Scalar("SELECT CONCAT_WS('|', iktatoszam, alszam, datum, targy) FROM iktato WHERE iktato = 5");
    const int logRows = Count("iktnaplo");

    QueueEditor([](Tfrm_Szerkeszt& w) {
        w.ed_Megjegyzes->setText("új");
        w.btnMegsem->click();
    });
    EXPECT_EQ(EditEntry(5, -1), -1);
    EXPECT_EQ(Scalar("SELECT megjegyzes FROM iktato WHERE iktato = 5"), "régi");
    EXPECT_EQ(Count("iktnaplo"), logRows);

    QueueEditor([&](Tfrm_Szerkeszt& w) {
        EXPECT_EQ(w.dt_Telj->date().toString(Qt::ISODate).toStdString(), Scalar("SELECT CURDATE()"));
        w.ed_Megjegyzes->setText("új");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(5, -1), 5);
    EXPECT_EQ(Scalar("SELECT CONCAT_WS('|', iktatoszam, alszam, datum, targy) FROM iktato WHERE iktato = 5"), before);
    // The new remark is saved, and the performance date is today.
    EXPECT_EQ(Scalar("SELECT CONCAT(megjegyzes, '|', dat_telj = CURDATE()) FROM iktato WHERE iktato = 5"), "új|1");
    EXPECT_EQ(Count("iktnaplo"), logRows + 1);
}

TEST_F(EntryEditorTest, RefusedSaveKeepsTheWindowAndTypedValues) {
    // The trigger refuses only rows whose remark is 'tilos', so the second attempt below can
    // succeed.
    db_->Db().ExecuteSql(
        "CREATE TRIGGER refuse_entry BEFORE INSERT ON iktato FOR EACH ROW "
        "IF NEW.megjegyzes = 'tilos' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
    const int entries = Count("iktato");
    const int logRows = Count("iktnaplo");
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        w.ed_Megjegyzes->setText("tilos");
        TypeText(w.ed_Szamlaszam, QString("x-9"));
        // Answers the error box that the refused save shows.
        DialogSeam::QueueButton(QMessageBox::Ok);
        w.btnOk->click();
        // Shown as every other error of the program, not in a box of its own.
        ASSERT_FALSE(DialogSeam::Records().empty());
        const DialogSeam::Record& shown = DialogSeam::Records().back();
        EXPECT_EQ(shown.caption, U("Velmora.Sz Számla iktatás"));
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
        EXPECT_TRUE(shown.text.endsWith("refused")) << shown.text.toStdString();
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(w.ed_Szamlaszam->text(), "X-9");
        // The window still holds no saved id, so the refused insert left nothing.
        EXPECT_EQ(w.EntryId(), -1);
        w.ed_Megjegyzes->setText("szabad");
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 0);
    ASSERT_GT(id, 0);
    // One entry and one log row in all, so the refused attempt wrote neither.
    EXPECT_EQ(Count("iktato"), entries + 1);
    EXPECT_EQ(Count("iktnaplo"), logRows + 1);
    EXPECT_EQ(Scalar("SELECT CONCAT(szamlaszam, megjegyzes) FROM iktato WHERE iktato = " + std::to_string(id)),
              "X-9szabad");
}

TEST_F(EntryEditorTest, ProposedNumberTakenMeanwhileIsRenumberedAndTold) {
    const int proposed = NextNumberOfThisYear();
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([&](Tfrm_Szerkeszt& w) {
        // Another workstation saves an entry while this editor is open.
        RunSqlText(db_->Name(), "INSERT INTO iktato (iktato, iktatoszam, alszam, datum) VALUES (9000, " +
                                    std::to_string(proposed) + ", 1, CURDATE())");
        DialogSeam::QueueButton(QMessageBox::Ok);
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 0);
    // The save takes id MAX+1 and the number after the taken one; with a proposal of 12, it saves
    // 13.
    EXPECT_EQ(id, 9001);
    EXPECT_EQ(Scalar("SELECT iktatoszam FROM iktato WHERE iktato = 9001"), std::to_string(proposed + 1));
    // Partner, clerk, the message with the new number, and the editor.
    ASSERT_EQ(DialogSeam::Records().size(), 4u);
    EXPECT_TRUE(DialogSeam::Records()[2].text.contains(QString::number(proposed + 1)))
        << DialogSeam::Records()[2].text.toStdString();
}

// Two full rounds are queued; the third round's partner picker gets the cancel that ends the loop.
TEST_F(EntryEditorTest, NewEntriesLoopsUntilCancelled) {
    for (int i = 0; i < 2; ++i) {
        QueueClient(3);
        QueueClerk(2);
        QueueEditor([](Tfrm_Szerkeszt& w) { w.btnOk->click(); });
    }
    DialogSeam::QueueCancel();
    std::vector<int> ids;
    // Returns the count saved, while the callback also receives the final -1.
    EXPECT_EQ(NewEntries(0, [&](int id) { ids.push_back(id); }), 2);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[1], ids[0] + 1);
    EXPECT_EQ(ids[2], -1);
    EXPECT_EQ(Scalar("SELECT iktatoszam FROM iktato WHERE iktato = " + std::to_string(ids[1])),
              std::to_string(
                  std::stoi(Scalar("SELECT iktatoszam FROM iktato WHERE iktato = " + std::to_string(ids[0]))) + 1));
}

}  // namespace
