// The start-up sequence against real databases: which dialogs it shows, what
// it reads into the application state, and that an abandoned start-up leaves
// the configuration file as it was.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "CodePage.h"
#include "MainTestSupport.h"
#include "RegisterView.h"
#include "SchemaVersion.h"
#include "SubjectList.h"
#include "Tfrm_Init.h"
#include "Tfrm_Login.h"
#include "Tfrm_Main.h"
#include "UiText.h"

namespace {

// Only trailing newline and carriage-return characters are removed, any number of them, so a
// one-row query result such as "Demo\r\n" compares equal to "Demo"; inner newlines and spaces
// stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

// Both databases are created once for the whole suite and shared by every test in it, so a test
// that changes their rows changes them for the tests after it; a test that must alter data makes
// its own database instead.
class StartUp : public MainWindowTestBase {
protected:
    static void SetUpTestSuite() {
        demoDb_ = CreateTestDatabase("d1start", true, true);
        plainDb_ = CreateTestDatabase("d1plain", true, false);
    }
    static void TearDownTestSuite() {
        DropTestDatabase(demoDb_);
        DropTestDatabase(plainDb_);
    }
    static std::string demoDb_;
    static std::string plainDb_;
};
std::string StartUp::demoDb_;
std::string StartUp::plainDb_;

// The cancel is queued before the window is built because the constructor itself runs the start-up
// dialogs, and queued answers are used in order.
TEST_F(StartUp, WithoutConfigurationTheFirstRunDialogIsAskedAndCancellingEndsTheProgram) {
    DialogSeam::QueueCancel();
    Tfrm_Main window;
    EXPECT_TRUE(window.Stopping());
    EXPECT_EQ(Captions(), std::vector<QString>{U("Adatbázis beállítás")});
    // Timer2 stays running even when start-up is abandoned, since it is what later closes the
    // still-open window.
    EXPECT_TRUE(window.Timer2()->isActive());
    window.close();
    // At most the dialog's remembered position: no entry, no workstation values.
    EXPECT_EQ(ReadStoredConnection(Ini(), 1), "");
    for (const char* key : {"TeljesKep", "Bal", "Szeles"}) EXPECT_FALSE(Ini().KeyExists("Alapertek", key)) << key;
    EXPECT_FALSE(Ini().KeyExists("Font", "Size"));
}

TEST_F(StartUp, OneEntryOpensWithoutADialogAndFillsTheState) {
    // Entries are (slot number, connection string) pairs; the display name is passed in cp1250
    // because AppState later holds it in that code page.
    WriteEntries({{1, TestConnectionString(demoDb_, Utf8ToCp1250("Demó"))}});
    // Taken after the entries are written, so the final comparison covers only what start-up
    // itself writes.
    const std::string iniBefore = ReadFileBytes(IniPathHere());
    // The demo asks for sign-in: the signer signs in with his own code.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        // The cast relies on the sign-in being the only dialog shown, which the Captions check
        // below confirms.
        auto& login = static_cast<Tfrm_Login&>(dialog);
        login.Edit1->setText(U("alairo"));
        login.Edit2->setText(U("Alair2026"));
        login.OKBtn->click();
        return login.result();
    });
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    EXPECT_EQ(Captions(), std::vector<QString>{U("Belépés azonosítás")})
        << "a demo register of this version asks for nothing but the sign-in";

    // The owner row comes back as UTF-8 text with a trailing newline, hence Trimmed and fromUtf8
    // before building the expected title.
    const std::string owner = Trimmed(QuerySqlText(demoDb_, "SELECT tulajdonos FROM tulajdonos;"));
    EXPECT_EQ(window.windowTitle(), U("Velmora.Sz: [") + QString::fromUtf8(owner.c_str()) + U("]"));
    EXPECT_EQ(AppState.DatabaseDisplayName, Utf8ToCp1250("Demó"));
    bool nameShown = false;
    // Any label whose text is exactly the name followed by two spaces counts.
    for (QLabel* label : window.findChildren<QLabel*>()) nameShown = nameShown || label->text() == U("Demó  ");
    EXPECT_TRUE(nameShown) << "the display name and two spaces at the top right";
    // The signed-in user's name and rights hold for the run.
    EXPECT_TRUE(AppState.SignInRequired);
    EXPECT_EQ(AppState.UserName, Utf8ToCp1250("Szabó Gergely"));
    EXPECT_EQ(AppState.LastUser, "alairo");
    EXPECT_TRUE(AppState.alairhat);
    // Apart from alairhat, every listed right must be false for this user.
    for (bool right : {AppState.rendszergazda, AppState.torzsszerkeszt, AppState.canins, AppState.canedit,
                       AppState.candel, AppState.kifizethet})
        EXPECT_FALSE(right);
    // The register opens on the database server's current year and direction 0, with both datasets
    // already open.
    EXPECT_EQ(std::to_string(window.Register()->Year()), Trimmed(QuerySqlText(demoDb_, "SELECT YEAR(CURDATE());")));
    EXPECT_EQ(window.Register()->Direction(), 0);
    EXPECT_TRUE(window.Register()->Tbl().Active());
    EXPECT_TRUE(window.Register()->QryOssz().Active());

    // Status names from the statusz rows 1..3.
    const std::string names = QuerySqlText(demoDb_, "SELECT statusz_nev FROM statusz WHERE statusz > 0 ORDER BY 1;");
    const QStringList expected = QString::fromUtf8(names.c_str()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(expected.size(), 3);
    EXPECT_EQ(window.Register()->aStatusz1->text(), expected[0]);
    EXPECT_EQ(window.Register()->aStatusz2->text(), expected[1]);
    EXPECT_EQ(window.Register()->aStatusz3->text(), expected[2]);

    EXPECT_EQ(std::to_string(SubjectList().size()),
              Trimmed(QuerySqlText(demoDb_, "SELECT COUNT(DISTINCT targy) FROM iktato;")));

    // Year tabs: the register's years, newest first, then all years.
    const std::string years = QuerySqlText(demoDb_, "SELECT DISTINCT YEAR(datum) FROM iktato ORDER BY 1 DESC;");
    const QStringList yearList = QString::fromUtf8(years.c_str()).split('\n', Qt::SkipEmptyParts);
    auto* yearTabs = window.findChild<QTabBar*>(QStringLiteral("TabControl2"));
    ASSERT_NE(yearTabs, nullptr);
    ASSERT_EQ(yearTabs->count(), yearList.size() + 1);
    for (int i = 0; i < yearList.size(); ++i) EXPECT_EQ(yearTabs->tabText(i), yearList[i]);
    EXPECT_EQ(yearTabs->tabText(yearList.size()), U("Összes"));

    // The default document store is created beside the configuration file.
    EXPECT_TRUE(std::filesystem::is_directory(dir_.File("Dok")));
    // Nothing is written while the program runs.
    EXPECT_EQ(ReadFileBytes(IniPathHere()), iniBefore);
}

TEST_F(StartUp, SeveralEntriesAreOfferedAndTheChosenOneIsOpened) {
    // Slots 1 and 3 are used, not 1 and 2, so the list must show each entry's own slot number ("3;
    // Masodik") rather than its position.
    WriteEntries({{1, TestConnectionString(demoDb_, "Elso")}, {3, TestConnectionString(plainDb_, "Masodik")}});
    QStringList offered;
    DialogSeam::QueueAnswer([&offered](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        for (int i = 0; list && i < list->count(); ++i) offered << list->item(i)->text();
        // Rejecting when the list is missing or short makes a wrong dialog show up as a failed
        // expectation instead of a null dereference.
        if (!list || list->count() < 2) return static_cast<int>(QDialog::Rejected);
        list->setCurrentRow(1);
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("OK")) b->click();
        return dialog.result();
    });
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    EXPECT_EQ(offered, (QStringList{U("1; Elso"), U("3; Masodik")}));
    EXPECT_EQ(Captions(), std::vector<QString>{U("Velmora.Sz adatbázis választás")});
    // Row 1 of the list is the slot-3 entry, so the plain database must be the one opened.
    EXPECT_EQ(window.MySQLDatabase1().DatabaseName(), plainDb_);
    EXPECT_EQ(AppState.DatabaseDisplayName, "Masodik");
    // A register without owner row and without entries.
    EXPECT_EQ(window.windowTitle(), U("Velmora.Sz: []"));
    auto* yearTabs = window.findChild<QTabBar*>(QStringLiteral("TabControl2"));
    ASSERT_NE(yearTabs, nullptr);
    ASSERT_EQ(yearTabs->count(), 1);
    EXPECT_EQ(yearTabs->tabText(0), U("Összes"));
    EXPECT_EQ(std::to_string(window.Register()->Year()), Trimmed(QuerySqlText(plainDb_, "SELECT YEAR(CURDATE());")));
}

TEST_F(StartUp, CancelledChoiceEndsTheProgramAndLeavesTheFileByteIdentical) {
    WriteEntries({{1, TestConnectionString(demoDb_, "Elso")}, {2, TestConnectionString(plainDb_, "Masodik")}});
    // Keys the program would rewrite differently if it wrote at all.
    Ini().WriteString("Mezok", "Mezok", "II");
    Ini().WriteString("Alapertek", "Bal", "0012");
    const std::string before = ReadFileBytes(IniPathHere());
    DialogSeam::QueueCancel();
    {
        Tfrm_Main window;
        EXPECT_TRUE(window.Stopping());
        window.show();  // shows nothing of the register: FormShow does nothing
        // Timer1 is never started when start-up is abandoned.
        EXPECT_FALSE(window.Timer1()->isActive());
        // Timer2 closes a window that is still open a second later.
        QTest::qWait(1300);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(ReadFileBytes(IniPathHere()), before);
}

TEST_F(StartUp, CancelledSignInEndsTheProgramAndLeavesTheFileByteIdentical) {
    WriteEntries({{1, TestConnectionString(demoDb_, "Demo")}});
    // The seeded last user checks both that the sign-in dialog offers it and that cancelling does
    // not overwrite it.
    Ini().WriteString("User", "LastUser", "penzugy");
    const std::string before = ReadFileBytes(IniPathHere());
    QString offered;
    DialogSeam::QueueAnswer([&offered](QDialog& dialog) {
        auto& login = static_cast<Tfrm_Login&>(dialog);
        offered = login.Edit1->text();
        login.CancelBtn->click();
        return login.result();
    });
    {
        Tfrm_Main window;
        EXPECT_TRUE(window.Stopping());
        EXPECT_EQ(offered, U("penzugy")) << "the last user is offered";
        window.close();
    }
    EXPECT_EQ(ReadFileBytes(IniPathHere()), before);
}

TEST_F(StartUp, UnreachableServerIsReportedAndTheProgramEnds) {
    // The first-run dialog confirmed without a test: the failure is start-up's.
    const unsigned port = ClosedPort();
    // qobject_cast yields null for any other dialog, which is then rejected; otherwise every field
    // is filled and the dialog accepted directly, using the port from ClosedPort so that
    // start-up's own connection attempt fails.
    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        auto* init = qobject_cast<Tfrm_Init*>(&dialog);
        if (!init) return static_cast<int>(QDialog::Rejected);
        init->edHost->setText(QStringLiteral("127.0.0.1"));
        init->edPort->setText(QString::number(port));
        init->edUser->setText(QString::fromStdString(TestServer().user));
        init->edPassword->setText(QString::fromStdString(TestServer().password));
        init->edDatabase->setText(QString::fromStdString(demoDb_));
        init->edDisplayName->setText(QStringLiteral("Rossz"));
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    // The second queued answer acknowledges the error box; Records keeps dialogs in the order
    // shown, so index 1 is that box.
    DialogSeam::QueueButton(QMessageBox::Ok);
    // The immediately invoked lambda keeps the window's whole lifetime inside the initializer.
    const std::string written = [&] {
        Tfrm_Main window;
        EXPECT_TRUE(window.Stopping());
        window.close();
        return ReadFileBytes(IniPathHere());
    }();
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    const DialogSeam::Record& error = DialogSeam::Records()[1];
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    // What to do, then the failure as the connection reported it.
    const QString lead =
        U("Nem sikerült kapcsolódni az adatbázis-kiszolgálóhoz. Ellenőrizze, hogy a kiszolgáló "
          "elérhető-e.\r\nSikertelen kapcsolódás: ");
    EXPECT_TRUE(error.text.startsWith(lead)) << error.text.toStdString();
    // Being longer than the lead proves the connection's own message was appended after it.
    EXPECT_GT(error.text.size(), lead.size());
    // Only the first-run dialog wrote (its entry, its position); the
    // workstation values were not written back.
    EXPECT_FALSE(Ini().KeyExists("Alapertek", "TeljesKep"));
    EXPECT_FALSE(Ini().KeyExists("Font", "Size"));
    // A stored entry ends with the display name, so finding ";Rossz" shows the first-run dialog
    // did write slot 1.
    EXPECT_NE(ReadStoredConnection(Ini(), 1).find(";Rossz"), std::string::npos);
}

TEST_F(StartUp, AnotherSchemaVersionWarnsAndStartUpGoesOn) {
    // A separate database is used because each case rewrites its verzio table.
    const std::string db = CreateTestDatabase("d1ver", true, false);
    const struct {
        const char* sql;
        std::string shownVersion;
    } cases[] = {
        {"DELETE FROM verzio; INSERT INTO verzio VALUES ('19.9.9.1'), ('20.0.0.5');", "20.0.0.5"},
        {"DELETE FROM verzio;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // State is reset by hand between cases inside one test, otherwise the previous window's
        // AppState and dialog records would carry over and the record count check would fail.
        AppState = TBeall{};
        DialogSeam::Reset();
        RunSqlText(db, c.sql);
        WriteEntries({{1, TestConnectionString(db, "Verzio")}});
        DialogSeam::QueueButton(QMessageBox::Ok);
        Tfrm_Main window;
        EXPECT_FALSE(window.Stopping());
        ASSERT_EQ(DialogSeam::Records().size(), 1u);
        const DialogSeam::Record& warning = DialogSeam::Records()[0];
        EXPECT_EQ(warning.icon, QMessageBox::Warning);
        // FromUi turns the shown text back into cp1250 bytes, so it can be compared with the
        // cp1250 expected message.
        EXPECT_EQ(FromUi(warning.text),
                  Utf8ToCp1250("Eltérő verziók, hiba lehetséges, frissítse programját, adatbázisát\r\n"
                               "adatbázis : ") +
                      c.shownVersion + "\r\nprogram: 20.0.0.55");
        EXPECT_TRUE(window.Register()->Tbl().Active());
    }
    // Dropped by hand because the suite teardown removes only its own two databases.
    DropTestDatabase(db);
}
