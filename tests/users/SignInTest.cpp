/*
 * Tests sign-in against the demo database: the login window's check of code and password, copying
 * a user's row into the application state, the window's texts and keys, ShowLogin's retries and
 * the end of the program, changing one's own password, and RequireRight. Message boxes and prompts
 * pass through DialogSeam, where a test queues answers beforehand and afterwards reads the records
 * of what was shown. Each test starts with a reset AppState and DialogSeam, a scratch program
 * folder and its own latin2 connection with the users table open. The database and its extra users
 * are shared by the whole suite.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "AppState.h"
#include "CodePage.h"
#include "CodeTable.h"
#include "DialogSeam.h"
#include "ProgramFolders.h"
#include "Rights.h"
#include "ScopedTestDatabase.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "Tfrm_Login.h"
#include "TmySQLDatabase.h"
#include "TmySQLTable.h"
#include "UiText.h"
#include "UserLogin.h"
#include "WidgetInput.h"

namespace {

// The demo database with a few extra users, and the users table opened the
// way start-up opens it.
class SignInTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dbName_ = CreateTestDatabase("signin", true, true);
        // anna has a password, ures has an empty one, and nincs has a NULL name and password.
        // nincs also has right flags of 'i', NULL, 'X', '' and 'y' next to two exact 'I' values,
        // for the tests of which values grant a right.
        RunSqlText(dbName_,
                   "INSERT INTO felhasznalo (felhasznalo, felhasznalo_nev, jelszo, rendszergazda, torzsszerkeszt,"
                   " canins, canedit, candel, alairhat, kifizethet) VALUES"
                   " ('anna', 'Nagy Anna', 'titok', 'I', 'N', 'N', 'N', 'N', 'N', 'N'),"
                   " ('ures', 'Üres Jelszó', '', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),"
                   " ('nincs', NULL, NULL, 'i', NULL, 'I', 'X', '', 'I', 'y');");
    }
    static void TearDownTestSuite() { DropTestDatabase(dbName_); }

    void SetUp() override {
        // Reset before every test, so that rights from one test's sign-in cannot carry over into
        // the next.
        AppState = TBeall{};
        DialogSeam::Reset();
        SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
        ConfigureForTestServer(db_, dbName_);
        db_.SetConnectionCharacterSet("latin2");
        db_.SetConnectionCollation("latin2_hungarian_ci");
        db_.Open();
        tblLogin_.SetDatabase(&db_);
        tblLogin_.SetTableName("felhasznalo");
        tblLogin_.Open();
    }
    void TearDown() override {
        tblLogin_.Close();
        db_.Close();
        // A leftover answer means the code under test showed fewer dialogs than the test queued.
        // It is checked before Reset empties the queue.
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
        SetProgramFolders({});
    }

    std::string StoredPassword(const std::string& user) {
        // HEX compares the stored bytes without any charset conversion. An empty password gives ""
        // and a NULL one prints "NULL".
        return QueryValue(dbName_, "SELECT HEX(jelszo) FROM felhasznalo WHERE felhasznalo = '" + user + "';");
    }
    static std::string Hex(const std::string& bytes) {
        // Upper-case digits, as MySQL's HEX produces, so the bytes 0x4F 0x27 give "4F27".
        static const char digits[] = "0123456789ABCDEF";
        std::string hex;
        for (unsigned char c : bytes) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return hex;
    }
    // Fills the two edits, as a person would before pressing a button.
    static void Type(Tfrm_Login& w, const QString& code, const QString& password) {
        // setText fills the edits without key events or focus changes.
        w.Edit1->setText(code);
        w.Edit2->setText(password);
    }
    static std::vector<QString> Texts() {
        std::vector<QString> texts;
        // The text of each dialog recorded since the last Reset, in the order they were shown.
        for (const auto& r : DialogSeam::Records()) texts.push_back(r.text);
        return texts;
    }

    static std::string dbName_;
    ScratchDir scratch_;
    TmySQLDatabase db_{"MySQLDatabase1"};
    TmySQLTable tblLogin_{"TblLogin"};
};

std::string SignInTest::dbName_;

// The same text appears whether the code is unknown or the password is wrong.
const QString kInvalid = U("Érvénytelen felhasználó, vagy jelszó");

}  // namespace

TEST_F(SignInTest, CheckLoginMatchesCodeAndPasswordExactly) {
    struct Case {
        const char* code;
        const char* password;
        bool signsIn;
    } cases[] = {
        {"admin", "Admin2026", true},
        {"nobody", "Admin2026", false},
        {"Admin", "Admin2026", false},   // the code's letter case counts
        {"admin", "admin2026", false},   // and the password's
        {"admin ", "Admin2026", false},  // whole value, no trimming
        {"adm", "Admin2026", false},     // no partial match
        {"admin", "Admin2026 ", false},
        {"", "", false},     // an empty code finds no row
        {"ures", "", true},  // empty password stored, empty typed
        {"ures", " ", false},
        {"nincs", "", true},  // a NULL password reads as empty
        {"Anna", "titok", false},
        {"anna", "titok", true},
    };
    // Every case starts from a fresh state whose LastUser is "elozo", so the test can see whether
    // a sign-in replaced it.
    for (const Case& c : cases) {
        AppState = TBeall{};
        AppState.LastUser = "elozo";
        DialogSeam::Reset();
        Tfrm_Login w(tblLogin_);
        Type(w, U(c.code), U(c.password));
        EXPECT_EQ(w.CheckLogin(), c.signsIn) << c.code << "/" << c.password;
        if (c.signsIn) {
            EXPECT_TRUE(DialogSeam::Records().empty()) << c.code;
            EXPECT_EQ(AppState.LastUser, c.code);
        } else {
            // One message, whichever of the two was wrong; nothing taken over.
            ASSERT_EQ(DialogSeam::Records().size(), 1u) << c.code;
            EXPECT_EQ(DialogSeam::Records()[0].text, kInvalid);
            EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
            EXPECT_EQ(AppState.LastUser, "elozo") << "only a success replaces it";
            // Three of the right flags are checked to confirm a refusal granted nothing.
            EXPECT_FALSE(AppState.rendszergazda || AppState.canins || AppState.kifizethet) << c.code;
        }
    }
}

TEST_F(SignInTest, RightsAndNamesComeFromTheUsersRow) {
    struct Case {
        const char* code;
        const char* userName;  // UTF-8
        bool rendszergazda, torzsszerkeszt, canins, canedit, candel, alairhat, kifizethet;
    } cases[] = {
        {"admin", "Kertész Anna", true, true, true, true, true, true, true},
        {"alairo", "Szabó Gergely", false, false, false, false, false, true, false},
        {"penzugy", "Fehér Zsófia", false, false, false, false, false, false, true},
        {"rogzito", "Tóth Bence", false, false, true, true, false, false, false},
        // Only exactly "I" grants: "i", NULL, "X", "" and "y" withhold; a
        // NULL name gives the empty text.
        {"nincs", "", false, false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        TBeall state;
        // What a previous sign-in may have left must not survive.
        state.rendszergazda = state.torzsszerkeszt = state.canins = state.canedit = state.candel = state.alairhat =
            state.kifizethet = true;
        // TakeOverSignedInUser is handed the table positioned on this user's row.
        ASSERT_TRUE(tblLogin_.Locate("felhasznalo", Variant(std::string(c.code))));
        TakeOverSignedInUser(tblLogin_, state);
        // The name is compared as Windows-1250 bytes, the program's own text.
        EXPECT_EQ(state.UserName, Utf8ToCp1250(c.userName)) << c.code;
        EXPECT_EQ(state.LastUser, c.code);
        EXPECT_EQ(state.rendszergazda, c.rendszergazda) << c.code;
        EXPECT_EQ(state.torzsszerkeszt, c.torzsszerkeszt) << c.code;
        EXPECT_EQ(state.canins, c.canins) << c.code;
        EXPECT_EQ(state.canedit, c.canedit) << c.code;
        EXPECT_EQ(state.candel, c.candel) << c.code;
        EXPECT_EQ(state.alairhat, c.alairhat) << c.code;
        EXPECT_EQ(state.kifizethet, c.kifizethet) << c.code;
    }
}

TEST_F(SignInTest, WindowOffersTheLastUserAndMasksThePassword) {
    AppState.LastUser = Utf8ToCp1250("rogzito");
    Tfrm_Login w(tblLogin_);
    EXPECT_EQ(w.objectName(), "frm_Login");
    EXPECT_EQ(w.windowTitle(), U("Belépés azonosítás"));
    EXPECT_EQ(w.Edit1->text(), "rogzito");
    EXPECT_TRUE(w.Edit2->text().isEmpty());
    w.Edit2->setText("abc");
    // Password echo mode shows one asterisk per character: three for "abc".
    EXPECT_EQ(w.Edit2->displayText(), "***");
    QStringList labels;
    for (QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(U("Felhasználó")));
    EXPECT_TRUE(labels.contains(U("Jelszó")));
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    EXPECT_EQ(w.OKBtn->text(), "OK");
    EXPECT_EQ(w.CancelBtn->text(), U("Mégsem"));
    EXPECT_EQ(w.NewPasswordBtn->text(), U("Új jelszó"));

    // Enter goes from the code to the password; Esc leaves.
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(w));
    w.Edit1->setFocus();
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_TRUE(w.Edit2->hasFocus());
    QTest::keyClick(w.Edit2, Qt::Key_Escape);
    // Escape rejects the dialog and hides it.
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
}

namespace {

// Runs the event loop until the queued quit request arrives, or gives up
// after a while; true when the application was asked to end.
bool QuitWasRequested(int waitMs) {
    // If no quit request comes within waitMs, the timer ends the loop with code 7.
    // QCoreApplication::quit ends it with 0, so only a real quit request makes the result true.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(waitMs);
    // Quit requests queued before this call are delivered inside this loop, which needs the
    // QApplication that the GUI main creates.
    const int rc = QCoreApplication::exec();
    giveUp.stop();
    return rc == 0;
}

}  // namespace

TEST_F(SignInTest, ShowLoginRetriesUntilRightAndEndsTheProgramWhenLeft) {
    // Two wrong tries, then the right one: no limit, and the window closes
    // with OK only on success.
    AppState.LastUser = "admin";
    // The lambda drives the window ShowLogin opens, and its return value is the dialog result
    // ShowLogin receives.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& w = static_cast<Tfrm_Login&>(dialog);
        EXPECT_EQ(w.Edit1->text(), "admin");
        // Three OK presses: the first two are refused and each adds a message record; the third
        // signs in and accepts the window.
        for (const char* password : {"rossz", "admin2026", "Admin2026"}) {
            w.Edit2->setText(U(password));
            w.OKBtn->click();
        }
        return w.result();
    });
    EXPECT_TRUE(ShowLogin(tblLogin_));
    // Three records: the two refusal messages, then the window itself with its caption and result.
    ASSERT_EQ(DialogSeam::Records().size(), 3u);
    EXPECT_EQ(Texts()[0], kInvalid);
    EXPECT_EQ(Texts()[1], kInvalid);
    EXPECT_EQ(DialogSeam::Records()[2].caption, U("Belépés azonosítás"));
    EXPECT_EQ(DialogSeam::Records()[2].result, QDialog::Accepted);
    EXPECT_EQ(AppState.UserName, Utf8ToCp1250("Kertész Anna"));
    EXPECT_TRUE(AppState.rendszergazda);
    // 200 ms is enough to see that no quit was queued after a success. The leaving cases below
    // wait up to 3000 ms, because their quit must arrive.
    EXPECT_FALSE(QuitWasRequested(200));

    // Every way of leaving without success ends the program.
    const std::vector<std::function<void(Tfrm_Login&)>> leave{
        [](Tfrm_Login& w) { w.CancelBtn->click(); },
        [](Tfrm_Login& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](Tfrm_Login& w) { w.close(); },
    };
    for (size_t i = 0; i < leave.size(); ++i) {
        AppState = TBeall{};
        DialogSeam::Reset();
        // Each way of leaving follows one refused try, so leaving after a failure still ends the
        // program. i is captured by value because the loop variable changes.
        DialogSeam::QueueAnswer([&, i](QDialog& dialog) {
            auto& w = static_cast<Tfrm_Login&>(dialog);
            Type(w, "anna", "rossz");
            w.OKBtn->click();
            leave[i](w);
            return w.result();
        });
        // ShowLogin returns false, and the quit request arrives once the event loop runs
        // afterwards.
        EXPECT_FALSE(ShowLogin(tblLogin_)) << i;
        EXPECT_EQ(AppState.UserName, "") << i;
        EXPECT_TRUE(QuitWasRequested(3000)) << i;
    }
}

// A keyboard user: Enter presses the focused button, whichever it is, and
// after a refused try the cursor is back in the password field with the
// password selected, so that typing replaces it.
TEST_F(SignInTest, EnterPressesTheFocusedButtonAndAFailedTryReturnsToThePassword) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    // The wrong password contains letters whose Windows-1250 and latin2 bytes differ, and
    // selectedText must return them unchanged.
    const QString wrong = U("rossz šžťą");
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key == Qt::Key_Enter ? "keypad Enter" : "Return");
        AppState = TBeall{};
        DialogSeam::Reset();
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            auto& w = static_cast<Tfrm_Login&>(dialog);
            // The window is shown inside the answer, because focus-driven key clicks need it
            // visible and active.
            ShowAndActivate(w);
            Type(w, "anna", wrong);
            // Queued before the click, so the refusal message box receives its OK from the queue.
            DialogSeam::QueueButton(QMessageBox::Ok);
            w.OKBtn->setFocus();
            QTest::keyClick(w.OKBtn, k.key, k.modifiers);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(Texts().back(), kInvalid);
            EXPECT_EQ(w.focusWidget(), w.Edit2) << "the cursor goes back to the password";
            EXPECT_EQ(w.Edit2->selectedText(), wrong);

            // "Új jelszó" asks for the new password (cancelled here); it
            // does not sign in.
            w.Edit2->setText("titok");
            // Cancels the first new-password prompt.
            DialogSeam::QueueCancel();
            w.NewPasswordBtn->setFocus();
            QTest::keyClick(w.NewPasswordBtn, k.key, k.modifiers);
            EXPECT_EQ(DialogSeam::Records().back().caption, U("Jelszó megadása"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(w.SignedIn());

            // "Mégsem" leaves, even with a right password typed.
            w.CancelBtn->setFocus();
            QTest::keyClick(w.CancelBtn, k.key, k.modifiers);
            EXPECT_FALSE(w.isVisible());
            return w.result();
        });
        EXPECT_FALSE(ShowLogin(tblLogin_));
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
        // Leaving with Mégsem also queues the request to end the program.
        EXPECT_TRUE(QuitWasRequested(3000));
    }
}

TEST_F(SignInTest, ChangeOwnPasswordChecksTheOldOneAndBothPrompts) {
    // Every case must leave this stored value unchanged.
    const std::string original = StoredPassword("anna");
    struct Case {
        const char* name;
        const char* oldPassword;
        std::vector<const char*> prompts;   // typed into the prompts; nullptr cancels
        std::vector<const char*> messages;  // after the prompts
        bool stored;
    } cases[] = {
        {"wrong old password", "Titok", {}, {"Érvénytelen felhasználó, vagy jelszó"}, false},
        {"mismatch", "titok", {"uj1", "uj2"}, {"A megadott jelszavak nem egyezőek"}, false},
        {"first cancelled", "titok", {nullptr}, {}, false},
        {"second cancelled", "titok", {"uj1", nullptr}, {}, false},
        {"too long",
         "titok",
         {"12345678901"},
         {"Az új jelszó túl hosszú: legfeljebb 10 karakter lehet. A jelszó nem változott."},
         false},
    };
    for (const Case& c : cases) {
        DialogSeam::Reset();
        // Each entry queues a text answer, or a cancel for nullptr, in the order the prompts
        // appear.
        for (const char* typed : c.prompts) typed ? DialogSeam::QueueInput(U(typed)) : DialogSeam::QueueCancel();
        Tfrm_Login w(tblLogin_);
        Type(w, "anna", U(c.oldPassword));
        w.NewPasswordBtn->click();
        const auto& records = DialogSeam::Records();
        // Prompts are recorded first and messages after them. "mismatch" expects 2 + 1 = 3
        // records. "wrong old password" expects 0 + 1, because the old password is checked before
        // any prompt appears.
        ASSERT_EQ(records.size(), c.prompts.size() + c.messages.size()) << c.name;
        if (!c.prompts.empty()) {
            EXPECT_EQ(records[0].caption, U("Jelszó megadása"));
            EXPECT_EQ(records[0].text, U("Add meg az új jelszót"));
        }
        // The confirmation prompt appears only after the first prompt was answered.
        if (c.prompts.size() > 1) {
            EXPECT_EQ(records[1].caption, U("Megerősítés"));
            EXPECT_EQ(records[1].text, U("Add újra az új jelszót"));
        }
        for (size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(records[c.prompts.size() + i].text, U(c.messages[i])) << c.name;
            EXPECT_EQ(records[c.prompts.size() + i].icon, QMessageBox::Critical) << c.name;
        }
        EXPECT_EQ(StoredPassword("anna"), original) << c.name;
        EXPECT_FALSE(w.SignedIn());
    }
}

TEST_F(SignInTest, NewPasswordIsStoredAtOnceAndSignsInAfterwards) {
    // Quotes, backslashes, LIKE characters and accents, exactly ten long.
    const char* newPassword = "O'B\\%_őű\"x";
    ASSERT_EQ(Utf8ToCp1250(newPassword).size(), 10u);
    DialogSeam::QueueInput(U(newPassword));
    DialogSeam::QueueInput(U(newPassword));
    // Answers the "done" information message.
    DialogSeam::QueueButton(QMessageBox::Ok);
    Tfrm_Login w(tblLogin_);
    Type(w, "anna", "titok");
    w.NewPasswordBtn->click();
    ASSERT_EQ(DialogSeam::Records().size(), 3u);
    EXPECT_EQ(DialogSeam::Records()[2].text, U("Jelszó változtatás kész."));
    EXPECT_EQ(DialogSeam::Records()[2].icon, QMessageBox::Information);
    // The stored bytes are latin2: the Windows-1250 form converted to latin2, in hex to match
    // StoredPassword.
    EXPECT_EQ(StoredPassword("anna"), Hex(Cp1250ToIso88592(Utf8ToCp1250(newPassword))));
    EXPECT_FALSE(w.SignedIn()) << "the window stays open";

    // Signing in still takes OK, with the new password typed.
    DialogSeam::Reset();
    // Edit2 still holds "titok", which no longer matches.
    w.OKBtn->click();
    EXPECT_FALSE(w.SignedIn()) << "the old password no longer signs in";
    w.Edit2->setText(U(newPassword));
    w.OKBtn->click();
    EXPECT_TRUE(w.SignedIn());
    EXPECT_EQ(AppState.UserName, Utf8ToCp1250("Nagy Anna"));

    // Both prompts left empty: the empty password is accepted.
    DialogSeam::Reset();
    // Two empty answers, one for each prompt.
    DialogSeam::QueueInput("");
    DialogSeam::QueueInput("");
    DialogSeam::QueueButton(QMessageBox::Ok);
    Tfrm_Login again(tblLogin_);
    Type(again, "anna", U(newPassword));
    again.NewPasswordBtn->click();
    // The stored password is the empty text, not NULL, since HEX of NULL would print "NULL".
    EXPECT_EQ(StoredPassword("anna"), "");
    again.Edit2->clear();
    // With the edit cleared, the empty typed password matches the empty stored one.
    EXPECT_TRUE(again.CheckLogin());
}

TEST_F(SignInTest, RequireRightRefusesWithTheOneMessage) {
    // RequireRight(true) shows nothing; RequireRight(false) shows the one critical message and
    // returns false.
    EXPECT_TRUE(RequireRight(true));
    EXPECT_TRUE(DialogSeam::Records().empty());
    EXPECT_FALSE(RequireRight(false));
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(DialogSeam::Records()[0].text, U("Nincs jogosultság a művelethez."));
    EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
}
