// The first-run dialog: its fields, the test that enables "Rendben", Enter and
// Ctrl+Enter, and what confirming and cancelling write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "AppState.h"
#include "CodePage.h"
#include "ConnectionList.h"
#include "ConnectionSetup.h"
#include "ConnectionString.h"
#include "DbHelpersTestSupport.h"
#include "DialogSeam.h"
#include "HostileInput.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "Tfrm_Init.h"
#include "UiText.h"

namespace {

// DialogSeam is reset on both sides so queued answers and records never carry over between tests.
// The program folders point at a scratch folder holding the ini. "eddigi" marks the previous
// connection string, so a test can tell whether confirming replaced it.
class FirstRunSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogSeam::Reset();
        SetProgramFolders({scratch.Path(), scratch.Path(), scratch.File("VelmoraSz.ini")});
        AppState.ConnectionString = "eddigi";
    }
    void TearDown() override {
        DialogSeam::Reset();
        SetProgramFolders({});
        AppState.ConnectionString.clear();
    }

    // Fills the fields with the test server's values and the given password.
    void Fill(Tfrm_Init& dialog, const std::string& password, const std::string& port) {
        // Fills all six fields; the display name carries accented letters so the Windows-1250
        // conversion on store is exercised.
        const TestServerInfo& s = TestServer();
        dialog.edHost->setText(QString::fromStdString(s.host));
        dialog.edUser->setText(QString::fromStdString(s.user));
        dialog.edPassword->setText(QString::fromStdString(password));
        dialog.edDatabase->setText(QString::fromStdString(db.Name()));
        dialog.edDisplayName->setText("Demó tárhely");
        dialog.edPort->setText(QString::fromStdString(port));
    }
    // The stored form keeps TestConnectionString's order, but takes the port as the given text and
    // converts the display name to Windows-1250. The password is always the server's.
    std::string Expected(const std::string& port) const {
        const TestServerInfo& s = TestServer();
        return db.Name() + ";" + s.host + ";" + port + ";" + s.user + ";" + s.password + ";" +
               Utf8ToCp1250("Demó tárhely");
    }
    // Reads back connection slot 1 from the ini at IniPath(), unscrambled by ReadStoredConnection.
    std::string StoredConStr1() const { return ReadStoredConnection(IniFile(IniPath()), 1); }

    ScratchDir scratch;
    HelperDatabase db{"firstrun"};
};

TEST_F(FirstRunSetupTest, RendbenIsEnabledOnlyByASuccessfulTestAndConfirmWritesConStr1) {
    // An older slot 1 is written first, so the test proves that confirming overwrites it.
    WriteStoredConnection(IniFile(IniPath()), 1, "regi;h;1;u;p;Régi");
    const std::string port = std::to_string(TestServer().port);
    // The queued lambda stands in for running the dialog modally, and its return value is taken as
    // the dialog's result.
    DialogSeam::QueueAnswer([&](QDialog& d) {
        auto& dialog = static_cast<Tfrm_Init&>(d);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The six fields, top to bottom, and their starting state.
        auto* form = dialog.findChild<QFormLayout*>();
        QStringList labels;
        for (int row = 0; row < form->rowCount(); ++row)
            labels << static_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
        EXPECT_EQ(labels, (QStringList{"Kiszolgáló (webszerver) név, vagy IP cím", "Felhasználó", "Jelszó",
                                       "Tárhely, vagy adatbázis neve", "Adatbázis megjelenített neve", "Port"}));
        EXPECT_EQ(dialog.edPort->text(), "3306");
        EXPECT_EQ(dialog.edPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.windowTitle(), "Adatbázis beállítás");
        EXPECT_FALSE(dialog.btnOk->isEnabled());

        Fill(dialog, "rossz jelszo", port);
        // The wrong password fails the connection test, and the error box is answered by the Ok
        // queued below. Rendben stays disabled.
        dialog.btnTest->click();  // refused: the error box, still disabled
        EXPECT_FALSE(dialog.btnOk->isEnabled());
        Fill(dialog, TestServer().password, port);
        // From the port field Enter moves to the test button and presses it.
        dialog.edPort->setFocus();
        // Enter walks the keyboard path: Return in the port field moves focus to the test button,
        // Return there runs the test, and a success enables and focuses Rendben, which the next
        // Return accepts.
        QTest::keyClick(dialog.edPort, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), dialog.btnTest);
        QTest::keyClick(dialog.btnTest, Qt::Key_Return);
        EXPECT_TRUE(dialog.btnOk->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), dialog.btnOk);
        QTest::keyClick(dialog.btnOk, Qt::Key_Return);
        return dialog.result();
    });
    DialogSeam::QueueButton(QMessageBox::Ok);
    EXPECT_TRUE(FirstRunSetup());
    // Two records: the error box from the wrong password comes first, and the other is the
    // dialog's own, as the single record in the Enter test shows.
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith("Hiba: ")) << DialogSeam::Records()[0].text.toStdString();
    EXPECT_EQ(AppState.ConnectionString, Expected(port));
    EXPECT_EQ(StoredConStr1(), Expected(port));
    EXPECT_TRUE(IniFile(IniPath()).KeyExists("frm_Init", "Left"));  // the position is remembered
    // Stored scrambled, never in plain text.
    EXPECT_EQ(IniFile(IniPath()).ReadString("Adatbazis", "ConStr1", "").find(db.Name()), std::string::npos);
}

TEST_F(FirstRunSetupTest, EnterMovesOnAndCtrlEnterConfirmsWithoutATest) {
    // The loop runs the same steps with the main Return key and the keypad Enter. Plain Enter only
    // moves focus and leaves the result at 0, while Ctrl+Enter accepts even though no test was
    // run.
    for (Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        const Qt::Key enter = keypad ? Qt::Key_Enter : Qt::Key_Return;
        DialogSeam::Reset();
        DialogSeam::QueueAnswer([&](QDialog& d) {
            auto& dialog = static_cast<Tfrm_Init&>(d);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            Fill(dialog, "nem is probaltuk", "3307");
            dialog.edHost->setFocus();
            QTest::keyClick(dialog.edHost, enter, keypad);
            EXPECT_EQ(dialog.focusWidget(), dialog.edUser);
            EXPECT_EQ(dialog.result(), 0);
            dialog.edHost->setFocus();
            QTest::keyClick(dialog.edHost, enter, keypad | Qt::ControlModifier);
            return dialog.result();
        });
        EXPECT_TRUE(FirstRunSetup());
        EXPECT_EQ(DialogSeam::Records().size(), 1u);  // nothing was tested
        std::string expected = Expected("3307");
        // Searching for the password followed by ";Dem" finds the password field itself, just
        // before the display name, and replaces it with the untested password that was typed.
        expected.replace(expected.find(TestServer().password + ";Dem"), TestServer().password.size(),
                         "nem is probaltuk");
        EXPECT_EQ(StoredConStr1(), expected);
    }
}

// Cancel returns false and leaves both the stored slot and the previous connection string as they
// were.
TEST_F(FirstRunSetupTest, CancelWritesNothing) {
    WriteStoredConnection(IniFile(IniPath()), 1, "regi;h;1;u;p;Regi");
    DialogSeam::QueueAnswer([&](QDialog& d) {
        auto& dialog = static_cast<Tfrm_Init&>(d);
        Fill(dialog, TestServer().password, "3306");
        dialog.btnCancel->click();
        return dialog.result();
    });
    EXPECT_FALSE(FirstRunSetup());
    EXPECT_EQ(StoredConStr1(), "regi;h;1;u;p;Regi");
    EXPECT_EQ(AppState.ConnectionString, "eddigi");
}

// A port that is no number is refused when the test button is pressed, with BadPortMessage shown.
// The dialog stays open with Rendben disabled, and the later reject stores nothing.
TEST_F(FirstRunSetupTest, APortThatIsNoNumberShowsTheErrorAndKeepsTheWindowOpen) {
    bool stayedOpen = false;
    DialogSeam::QueueAnswer([&](QDialog& d) {
        auto& dialog = static_cast<Tfrm_Init&>(d);
        Fill(dialog, TestServer().password, "33a6");
        dialog.btnTest->click();
        stayedOpen = dialog.result() == 0 && !dialog.btnOk->isEnabled();
        dialog.reject();
        return dialog.result();
    });
    DialogSeam::QueueButton(QMessageBox::Ok);
    EXPECT_FALSE(FirstRunSetup());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].text, ToUi(BadPortMessage("33a6")));
    EXPECT_EQ(StoredConStr1(), "");
}

// A field holding a ";" would be split when the stored string is read back,
// and a control character cannot be typed again: either would leave the
// workstation unable to connect for ever. Neither the test, nor "Rendben",
// nor Ctrl+Enter takes them; the window says which field and stays open.
// Quotes, blanks and the letters outside latin2 stay allowed.
TEST_F(FirstRunSetupTest, ASemicolonOrAControlCharacterInAnyFieldIsRefusedAndNothingIsStored) {
    // Member pointers let one loop cover all six fields; dialog.*(f.field) picks the edit for each
    // case.
    const struct {
        QLineEdit* Tfrm_Init::*field;
        const char* name;
    } fields[] = {
        {&Tfrm_Init::edHost, "A kiszolgáló neve"},
        {&Tfrm_Init::edUser, "A felhasználónév"},
        {&Tfrm_Init::edPassword, "A jelszó"},
        {&Tfrm_Init::edDatabase, "Az adatbázis neve"},
        {&Tfrm_Init::edDisplayName, "Az adatbázis megjelenített neve"},
        {&Tfrm_Init::edPort, "A port"},
    };
    // Tab and ESC share the control-character message, so each field is tried with three inserts.
    const struct {
        const char* inserted;
        const char* why;
    } bads[] = {{";", " nem tartalmazhat pontosvesszőt (;), mert az választja el a kapcsolat adatait."},
                {"\t", " nem tartalmazhat vezérlőkaraktert (pl. tabulátort)."},
                {"\x1b", " nem tartalmazhat vezérlőkaraktert (pl. tabulátort)."}};
    const std::string port = std::to_string(TestServer().port);
    for (const auto& f : fields) {
        for (const auto& bad : bads) {
            SCOPED_TRACE(std::string(f.name) + " + " + (bad.inserted[0] == ';' ? ";" : "control"));
            DialogSeam::Reset();
            const QString refusal = QString::fromUtf8(f.name) + QString::fromUtf8(bad.why);
            DialogSeam::QueueAnswer([&](QDialog& d) {
                auto& dialog = static_cast<Tfrm_Init&>(d);
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                Fill(dialog, TestServer().password, port);
                QLineEdit* edit = dialog.*(f.field);
                // The bad character is placed inside the text with an "x" after it, not at its
                // end.
                edit->setText(edit->text() + QString::fromUtf8(bad.inserted) + "x");
                // Three Oks are queued for the three refusals: the test button, Rendben and
                // Ctrl+Enter. Together with the dialog's own record that makes the four records
                // checked below.
                for (int i = 0; i < 3; ++i) DialogSeam::QueueButton(QMessageBox::Ok);
                dialog.btnTest->click();
                EXPECT_FALSE(dialog.btnOk->isEnabled()) << "refused before any test";
                // Rendben is enabled by hand to show that confirming checks the fields itself and
                // does not rely on the test having refused them.
                dialog.btnOk->setEnabled(true);  // as after an earlier good test
                dialog.btnOk->click();
                dialog.edHost->setFocus();
                QTest::keyClick(dialog.edHost, Qt::Key_Return, Qt::ControlModifier);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(dialog.result(), 0);
                dialog.reject();
                return dialog.result();
            });
            EXPECT_FALSE(FirstRunSetup());
            ASSERT_EQ(DialogSeam::Records().size(), 4u);
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(DialogSeam::Records()[i].text, refusal) << i;
            EXPECT_EQ(StoredConStr1(), "");
            EXPECT_EQ(AppState.ConnectionString, "eddigi");
        }
    }

    // What a password may hold: quotes, blanks, letters outside latin2.
    const std::string password =
        Utf8ToCp1250(std::string(hostile::kQuote) + " " + std::string(hostile::kDifferingLetters));
    // A second, clean run shows what passes: a password with a quote, a blank and letters outside
    // latin2, and a port with a leading blank. Ctrl+Enter stores both, and parsing them back
    // returns them byte for byte.
    DialogSeam::Reset();
    DialogSeam::QueueAnswer([&](QDialog& d) {
        auto& dialog = static_cast<Tfrm_Init&>(d);
        Fill(dialog, "", port);
        // The password is Windows-1250 program text, so it is converted with ToUi before being
        // shown in the field.
        dialog.edPassword->setText(ToUi(password));
        dialog.edPort->setText(QString::fromStdString(" " + port));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.edHost->setFocus();
        QTest::keyClick(dialog.edHost, Qt::Key_Return, Qt::ControlModifier);
        return dialog.result();
    });
    EXPECT_TRUE(FirstRunSetup());
    EXPECT_EQ(ConnectionString::Parse(StoredConStr1()).Password, password);
    EXPECT_EQ(ConnectionString::Parse(StoredConStr1()).Port, " " + port);
}

// A configuration folder that cannot be written: confirming says so in
// Hungarian and the window stays open (it used to end the program); leaving
// it then ends the first run as a cancel does.
TEST_F(FirstRunSetupTest, AnUnwritableConfigurationFolderIsToldAndTheWindowStaysOpen) {
    // A file stands where the folder should be, so nothing can be made there.
    { std::ofstream(scratch.File("nem-mappa")) << "x"; }
    // A file named nem-mappa stands where the configuration folder should be, so the ini below it
    // can be neither created nor written.
    const std::string iniPath = scratch.File("nem-mappa/VelmoraSz.ini");
    SetProgramFolders({scratch.Path(), scratch.File("nem-mappa"), iniPath});
    bool stayedOpen = false;
    DialogSeam::QueueAnswer([&](QDialog& d) {
        auto& dialog = static_cast<Tfrm_Init&>(d);
        Fill(dialog, "nem is probaltuk", "3307");
        DialogSeam::QueueButton(QMessageBox::Ok);
        // Rendben is enabled directly, so only the failing write is tried. Its Critical box,
        // answered by the queued Ok, leaves the dialog open with result 0.
        dialog.btnOk->setEnabled(true);
        dialog.btnOk->click();
        stayedOpen = dialog.result() == 0;
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(FirstRunSetup());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
    // The message names both the ini path and the folder, in program text converted for display.
    EXPECT_EQ(DialogSeam::Records()[0].text,
              ToUi(Utf8ToCp1250("A kapcsolat adatai nem menthetők.\r\nA(z) ") + iniPath +
                   Utf8ToCp1250(" fájl nem írható. Ellenőrizze, hogy a(z) ") + scratch.File("nem-mappa") +
                   Utf8ToCp1250(" mappa létezik-e és írható-e, és van-e szabad hely a lemezen.")));
    EXPECT_EQ(AppState.ConnectionString, "eddigi");
}

}  // namespace
