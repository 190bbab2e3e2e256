// The entry editor keeps what the user typed and what other workstations
// did: amounts read exactly under the Hungarian locale, impossible dates
// refused, only changed columns written, entries deleted or merged meanwhile
// refused, status steps by the workflow's rights with their log row, and no
// duplicate question about the entry's own number after a midway save.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EntryEditorFixture.h"
#include "EntryStore.h"
#include "HostileInput.h"
#include "InputDialogs.h"
#include "Tfrm_Datumbe.h"
#include "UiText.h"

namespace fs = std::filesystem;

namespace {

// Drives the entry editor against a real database. A test queues the editor's actions with
// QueueEditor and then opens it with EditEntry. EditEntry returns the saved id, or -1 when the
// editor was closed without saving.
class EntryDataIntactTest : public EntryEditorFixture {
protected:
    // An entry of partner 3 that the tests own (incoming, received, HUF);
    // the amount as SQL text (std::to_string would write a decimal comma
    // under the Hungarian locale).
    void AddEntry(int id, const char* amount, int status = 1, int irany = 1) {
        // The id doubles as the entry number, and the invoice number is "SZ-" followed by the id.
        // The amount text is pasted into the SQL unchanged.
        RunSqlText(db_->Name(),
                   "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, datum, dat_kiadva, dat_fizhat, dat_telj, "
                   "ugyfel, ugyintezo, penznem, szamlaertek, statusz, szamlaszam) VALUES (" +
                       std::to_string(id) + ", " + std::to_string(id) + ", 1, " + std::to_string(irany) +
                       ", '2026-01-15', '2026-01-10', '2026-02-15', '2026-01-12', 3, 2, 'HUF', " + amount + ", " +
                       std::to_string(status) + ", 'SZ-" + std::to_string(id) + "')");
    }
    // CONCAT_WS skips NULL arguments, so a NULL column drops out of the joined text rather than
    // leaving an empty slot between bars.
    std::string Row(int id, const std::string& columns) {
        return Scalar("SELECT CONCAT_WS('|', " + columns + ") FROM iktato WHERE iktato = " + std::to_string(id));
    }
    // Another workstation: a connection of its own to the same database.
    TmySQLDatabase& Other() {
        // Opened on first use and kept for the rest of the test. The latin2 character set and
        // latin2_hungarian_ci collation are set before Open.
        if (!other_) {
            other_ = std::make_unique<TmySQLDatabase>("masik");
            ConfigureForTestServer(*other_, db_->Name());
            other_->SetConnectionCharacterSet("latin2");
            other_->SetConnectionCollation("latin2_hungarian_ci");
            other_->Open();
        }
        return *other_;
    }
    // Clears the field and types key by key, so the field's own key handling, including its length
    // limit, acts as it would for a user.
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        TypeText(edit, text);
    }
    // Returns an empty string when no message box has been recorded.
    static QString LastMessage() {
        return DialogSeam::Records().empty() ? QString() : DialogSeam::Records().back().text;
    }

    std::unique_ptr<TmySQLDatabase> other_;
};

TEST_F(EntryDataIntactTest, AmountTypedUnderTheHungarianLocaleIsStoredExactly) {
    AddEntry(8001, "10");
    QueueEditor([](Tfrm_Szerkeszt& w) {
        // Dots group thousands and the comma marks decimals, so 1.234.567,89 is 1234567.89.
        Retype(w.ed_Szamlaertek, "1.234.567,89");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8001, -1), 8001);
    // The first part compares in SQL against the exact decimal, so the joined result is 1 followed
    // by the stored value.
    EXPECT_EQ(Row(8001, "szamlaertek = 1234567.89, szamlaertek"), "1|1234567.89");
}

TEST_F(EntryDataIntactTest, UnreadableAmountIsRefusedAndTheTypedValuesStay) {
    AddEntry(8002, "10");
    const int logRows = Count("iktnaplo");
    const char* refused[] = {"1.234", "12,34,5", "abc", "", "123456789012345678901"};
    QueueEditor([&](Tfrm_Szerkeszt& w) {
        w.ed_Megjegyzes->setText("marad");
        for (const char* text : refused) {
            SCOPED_TRACE(text);
            Retype(w.ed_Szamlaertek, text);
            // Each refusal shows a critical box, answered by the Ok queued beforehand. The window
            // stays open with both fields as typed.
            DialogSeam::QueueButton(QMessageBox::Ok);
            w.btnOk->click();
            EXPECT_EQ(w.result(), QDialog::Rejected) << "the window stays open";
            EXPECT_EQ(DialogSeam::Records().back().icon, QMessageBox::Critical);
            EXPECT_EQ(w.ed_Szamlaertek->text(), text);
            EXPECT_EQ(w.ed_Megjegyzes->text(), "marad");
        }
        // A space groups thousands here, so -1 234,5 is -1234.5.
        Retype(w.ed_Szamlaertek, "-1 234,5");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8002, -1), 8002);
    EXPECT_TRUE(DialogSeam::Records()[0].text.contains(U("nem egyértelmű")))
        << DialogSeam::Records()[0].text.toStdString();
    EXPECT_EQ(Row(8002, "szamlaertek, megjegyzes"), "-1234.5|marad");
    EXPECT_EQ(Count("iktnaplo"), logRows + 1) << "refused saves log nothing";
}

TEST_F(EntryDataIntactTest, AmountShownRoundedKeepsItsDigitsWhenNotRetyped) {
    // "1 234,57" is shown; saving another column must not round the amount.
    AddEntry(8003, "1234.567");
    QueueEditor([](Tfrm_Szerkeszt& w) {
        // The amount is shown rounded to two decimals with a space for grouping, while the stored
        // value has three.
        EXPECT_EQ(w.ed_Szamlaertek->text(), "1 234,57");
        w.ed_Megjegyzes->setText("csak ez");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8003, -1), 8003);
    EXPECT_EQ(Row(8003, "szamlaertek, megjegyzes"), "1234.567|csak ez");
}

TEST_F(EntryDataIntactTest, StatusStepAndMergeMadeWhileTheEditorIsOpenSurvive) {
    AddEntry(8010, "100");
    AddEntry(8011, "50");
    const int logRows = Count("iktnaplo");
    QueueEditor([&](Tfrm_Szerkeszt& w) {
        // Another workstation merges 8011 into this entry, then approves it.
        Other().ExecuteSql("CALL sp_osszevon(8010, 8011, 'Masik Munkaallomas');");
        Other().ExecuteSql("CALL sp_setstatusz(8010, 'Masik Munkaallomas', 2, '');");
        w.ed_Megjegyzes->setText("saját megjegyzés");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8010, -1), 8010);
    // 150 is 100 plus the merged 50. The editor wrote only its changed note and left the other
    // workstation's status and amount in place.
    EXPECT_EQ(Row(8010, "statusz, szamlaertek, megjegyzes, szamlaszam"), "2|150|saját megjegyzés|SZ-8010");
    EXPECT_EQ(Count("iktnaplo"), logRows + 3) << "the merge's two rows and the editor's one";
}

TEST_F(EntryDataIntactTest, EntryDeletedOrMergedMeanwhileIsRefusedWithTheValuesKept) {
    struct Case {
        const char* what;
        int id;
        std::string otherSql;
        const char* refusalPart;
    };
    AddEntry(8020, "10");
    AddEntry(8021, "20");
    AddEntry(8022, "30");
    const Case cases[] = {
        {"deleted", 8020, "UPDATE iktato SET torolve='I', statusz = 0 WHERE iktato=8020;", "törölték"},
        {"merged into another", 8021, "CALL sp_osszevon(8022, 8021, 'Masik');", "összevonták"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset clears recorded dialogs, so LastMessage sees only this case's messages.
        DialogSeam::Reset();
        // Compared with the row after the other workstation acts, to prove that change took place.
        const std::string before = Row(c.id, "torolve, statusz, szamlaertek, megjegyzes");
        QueueEditor([&](Tfrm_Szerkeszt& w) {
            Other().ExecuteSql(c.otherSql);
            const std::string stored = Row(c.id, "torolve, statusz, szamlaertek, megjegyzes");
            EXPECT_NE(stored, before);
            w.ed_Megjegyzes->setText("elveszne");
            Retype(w.ed_Szamlaertek, "99");
            DialogSeam::QueueButton(QMessageBox::Ok);
            w.btnOk->click();
            EXPECT_EQ(w.result(), QDialog::Rejected);
            EXPECT_EQ(w.ed_Megjegyzes->text(), "elveszne") << "the typed values stay";
            EXPECT_TRUE(LastMessage().contains(QString::fromUtf8(c.refusalPart))) << LastMessage().toStdString();
            EXPECT_EQ(Row(c.id, "torolve, statusz, szamlaertek, megjegyzes"), stored) << "nothing reverted";
            // Cancelling closes the editor, so EditEntry returns -1.
            w.btnMegsem->click();
        });
        EXPECT_EQ(EditEntry(c.id, -1), -1);
        // The refused save added no log row under the editor's user.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktnaplo WHERE felhasznalo = 'Teszt Elek'"), "0");
        // Both cases end with the entry marked deleted at status 0, including the merged one.
        EXPECT_EQ(Row(c.id, "torolve, statusz"), "I|0");
    }
}

TEST_F(EntryDataIntactTest, TwoEditorsOnOneEntryKeepEachOthersChanges) {
    AddEntry(8030, "10");
    // Two editors are built directly on one entry over separate connections. Each saves only what
    // it changed, so the second save keeps the first one's note.
    Tfrm_Szerkeszt first(db_->Db(), LoadEntry(db_->Db(), 8030), false, 0, 0);
    Tfrm_Szerkeszt second(Other(), LoadEntry(Other(), 8030), false, 0, 0);
    first.ed_Megjegyzes->setText("az első megjegyzése");
    first.btnOk->click();
    ASSERT_EQ(first.result(), QDialog::Accepted);
    TypeText(second.cb_Targy->lineEdit(), "A második tárgya");
    second.btnOk->click();
    ASSERT_EQ(second.result(), QDialog::Accepted);
    EXPECT_EQ(Row(8030, "megjegyzes, targy"), "az első megjegyzése|A második tárgya");
}

TEST_F(EntryDataIntactTest, NothingChangedWritesNoColumnButTheLogRow) {
    AddEntry(8035, "10");
    const int logRows = Count("iktnaplo");
    QueueEditor([&](Tfrm_Szerkeszt& w) {
        // Changed behind the editor. A save with nothing changed must not write the loaded values
        // back over these.
        Other().ExecuteSql("UPDATE iktato SET szamlaszam = 'MASHOL-1', szamlaertek = 77 WHERE iktato = 8035;");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8035, -1), 8035);
    EXPECT_EQ(Row(8035, "szamlaszam, szamlaertek"), "MASHOL-1|77");
    EXPECT_EQ(Count("iktnaplo"), logRows + 1);
}

TEST_F(EntryDataIntactTest, StatusGroupFollowsTheRightsOfTheStatusCommands) {
    const int statusLog = Count("statusznaplo");
    // A clerk with the register and edit rights only: the group is shown but
    // cannot be changed, and a paid tick that still gets there is refused.
    AppState.canins = AppState.canedit = true;
    AppState.alairhat = AppState.kifizethet = false;
    const int entries = Count("iktato");
    // QueueClient and QueueClerk answer the partner and clerk prompts that come before the editor
    // when a new entry is opened.
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        EXPECT_TRUE(w.gb_Statusz->isVisibleTo(&w));
        EXPECT_TRUE(w.rb_Statusz[0]->isEnabled());
        EXPECT_FALSE(w.rb_Statusz[1]->isEnabled());
        EXPECT_FALSE(w.rb_Statusz[2]->isEnabled());
        // setChecked works on a disabled button, so the refusal is tested at save time.
        w.rb_Statusz[2]->setChecked(true);
        DialogSeam::QueueButton(QMessageBox::Ok);
        w.btnOk->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(LastMessage(), U("Nincs jogosultság a művelethez."));
        w.btnMegsem->click();
    });
    EXPECT_EQ(EditEntry(-1, 1), -1);
    EXPECT_EQ(Count("iktato"), entries);
    EXPECT_EQ(Count("statusznaplo"), statusLog);

    // A payer marks a new outgoing invoice paid: the step is recorded as the
    // status command records it.
    AppState.kifizethet = true;
    DialogSeam::Reset();
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        ASSERT_TRUE(w.rb_Statusz[2]->isEnabled());
        // Index 2 stores status 3, as index 1 stores 2 in the undo test: the stored status is the
        // index plus one.
        w.rb_Statusz[2]->click();
        w.btnOk->click();
    });
    const int paid = EditEntry(-1, 1);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(Row(paid, "statusz, irany"), "3|2");
    // The status log row carries the new status and the user who set it.
    EXPECT_EQ(
        Scalar("SELECT CONCAT_WS('|', statusz, felhasznalo) FROM statusznaplo WHERE iktato = " + std::to_string(paid)),
        "3|Teszt Elek");

    // An incoming invoice is paid only after approval: the payer alone
    // cannot tick it, and the reason is the tip.
    DialogSeam::Reset();
    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        EXPECT_FALSE(w.rb_Statusz[2]->isEnabled());
        EXPECT_EQ(w.rb_Statusz[2]->toolTip(), U("Ez a tétel még nincs engedélyezve kifizetésre."));
        w.btnMegsem->click();
    });
    EXPECT_EQ(EditEntry(-1, 0), -1);
}

TEST_F(EntryDataIntactTest, UndoingAPaymentInTheEditorAsksAsTheCommandDoes) {
    AppState.alairhat = AppState.kifizethet = true;
    AddEntry(8040, "10", 3);
    const int statusLog = Count("statusznaplo");
    QueueEditor([](Tfrm_Szerkeszt& w) {
        // Stepping back from paid (3) to 2 asks first. No leaves the editor open, and Yes saves.
        w.rb_Statusz[1]->click();
        DialogSeam::QueueButton(QMessageBox::No);
        w.btnOk->click();
        EXPECT_EQ(w.result(), QDialog::Rejected) << "No keeps the editor open";
        DialogSeam::QueueButton(QMessageBox::Yes);
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8040, -1), 8040);
    ASSERT_GE(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].text, U("Valóban visszavonod a kifizetés jelölést?"));
    EXPECT_EQ(Row(8040, "statusz"), "2");
    // The single accepted step adds one status log row; the No answer added none.
    EXPECT_EQ(Count("statusznaplo"), statusLog + 1);
}

TEST_F(EntryDataIntactTest, ImpossibleDateIsRefusedNamingTheField) {
    AddEntry(8050, "10");
    QueueEditor([](Tfrm_Szerkeszt& w) {
        // 2026 has no 30 February. The message must name the field's label and repeat the typed
        // text.
        Retype(w.dt_Kiadva, "2026.02.30.");
        DialogSeam::QueueButton(QMessageBox::Ok);
        w.btnOk->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_TRUE(LastMessage().contains("Kiadva")) << LastMessage().toStdString();
        EXPECT_TRUE(LastMessage().contains("2026.02.30.")) << LastMessage().toStdString();
        EXPECT_EQ(w.dt_Kiadva->text(), "2026.02.30.") << "never turned into another day";
        EXPECT_TRUE(w.dt_Kiadva->hasFocus() || !w.isVisible());

        // 2028 is a leap year, so 29 February is accepted. Month 13 in the due date is then
        // refused, and the message names that field.
        Retype(w.dt_Kiadva, "2028.02.29.");
        Retype(w.dt_Fizhat, "2026.13.01");
        DialogSeam::QueueButton(QMessageBox::Ok);
        w.btnOk->click();
        EXPECT_TRUE(LastMessage().contains(U("Fizetési határidő"))) << LastMessage().toStdString();
        Retype(w.dt_Fizhat, "2026.03.01.");
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8050, -1), 8050);
    // datum was never touched, so it keeps the value AddEntry gave it.
    EXPECT_EQ(Row(8050, "dat_kiadva, dat_fizhat, datum"), "2028-02-29|2026-03-01|2026-01-15");
}

TEST_F(EntryDataIntactTest, DatePromptRefusesAnImpossibleDate) {
    TDateTime date = EncodeDate(2026, 1, 5);
    // Runs on the prompt when it opens: it types an impossible date and presses Enter.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& window = static_cast<Tfrm_Datumbe&>(dialog);
        window.show();
        window.DateTimePicker1->selectAll();
        window.DateTimePicker1->del();
        TypeText(window.DateTimePicker1, "2026.02.29.");
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::keyClick(window.DateTimePicker1, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible()) << "Enter on the field is refused, the prompt stays";
        EXPECT_EQ(window.DateTimePicker1->text(), "2026.02.29.");
        EXPECT_TRUE(LastMessage().contains(U("Dátum"))) << LastMessage().toStdString();
        dialog.reject();
        return dialog.result();
    });
    // A rejected prompt makes InputDate report false and leaves date at its starting value.
    EXPECT_FALSE(InputDate(date, ""));
    EXPECT_EQ(DateToIso(date), "2026-01-05");
}

TEST_F(EntryDataIntactTest, TextFieldsHoldNoMoreThanTheirColumns) {
    AddEntry(8060, "10");
    QueueEditor([](Tfrm_Szerkeszt& w) {
        const struct {
            QLineEdit* edit;
            int column;
        } fields[] = {
            {w.cb_Targy->lineEdit(), 255},
            {w.ed_Szamlaszam, 50},
            {w.ed_Megjegyzes, 100},
            {w.cb_Penznem->lineEdit(), 3},
        };
        for (const auto& f : fields) {
            // Each field receives five characters more than its column holds. It keeps exactly the
            // column's count, and the saved lengths below match.
            Retype(f.edit, QString::fromUtf8(hostile::kDifferingLetters.data()).repeated(30).left(f.column + 5));
            EXPECT_EQ(f.edit->text().size(), f.column) << f.edit->text().toStdString();
        }
        w.btnOk->click();
    });
    EXPECT_EQ(EditEntry(8060, -1), 8060);
    EXPECT_EQ(Row(8060, "CHAR_LENGTH(targy), CHAR_LENGTH(szamlaszam), CHAR_LENGTH(megjegyzes), CHAR_LENGTH(penznem)"),
              "255|50|100|3");
}

TEST_F(EntryDataIntactTest, ScanSavedMidwayThenOkAsksNoDuplicateQuestion) {
    // SANE's test device from a private configuration; the store folder of
    // the scanned page in the scratch folder.
    const fs::path cfg = fs::path(scratch_.Path()) / "sane";
    fs::create_directories(cfg);
    { std::ofstream(cfg / "dll.conf") << "test\n"; }
    fs::copy_file("/etc/sane.d/test.conf", cfg / "test.conf");
    setenv("SANE_CONFIG_DIR", cfg.c_str(), 1);
    fs::create_directories(fs::path(scratch_.Path()) / "Dok");
    // The scanned page is stored under this folder inside the scratch area.
    AppState.StorePath = (fs::path(scratch_.Path()) / "Dok").string();

    QueueClient(3);
    QueueClerk(2);
    QueueEditor([](Tfrm_Szerkeszt& w) {
        TypeText(w.ed_Szamlaszam, "SCAN-2026/1");
        QPushButton* scan = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == U("Beolvasás")) scan = b;
        ASSERT_NE(scan, nullptr);
        // Accepts the scan window as soon as it opens.
        DialogSeam::QueueAnswer([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
        scan->click();
        // The scan saved the entry before the editor closed, yet the editor still treats it as
        // new. OK must then finish it without asking about its own number.
        EXPECT_GT(w.EntryId(), 0) << "the scan saved the entry midway";
        EXPECT_TRUE(w.NewEntryFlag());
        w.btnOk->click();
    });
    const int id = EditEntry(-1, 0);
    unsetenv("SANE_CONFIG_DIR");
    ASSERT_GT(id, 0);
    ASSERT_EQ(DialogSeam::Records().size(), 4u) << "partner, clerk, scan window, editor: no duplicate question";
    EXPECT_EQ(Row(id, "szamlaszam, filenev IS NOT NULL"), "SCAN-2026/1|1");
    // A single row with this number shows that OK updated the midway save rather than inserting
    // another.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktato WHERE szamlaszam = 'SCAN-2026/1'"), "1");
}

}  // namespace
