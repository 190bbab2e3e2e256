// The register commands on the register view against a test register: each
// command's statement reaches the server, its log rows are written, its
// refusals are shown through the dialog seam and change nothing.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "../RegisterDbFixture.h"
#include "AppState.h"
#include "CodePage.h"
#include "DialogSeam.h"
#include "RegisterCommands.h"
#include "RegisterView.h"
#include "SharedConnection.h"
#include "TestServer.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// Entries of their own year, so the demo register does not interfere.
const char* const kEntries =
    "DELETE FROM statusznaplo WHERE iktato >= 90000;"
    "DELETE FROM iktnaplo WHERE iktato >= 90000;"
    "DELETE FROM iktato WHERE iktato >= 90000;"
    "DELETE FROM attoltes;"
    "INSERT INTO iktato (iktato, iktatoszam, alszam, irany, datum, ugyfel, penznem, szamlaertek, statusz, torolve)"
    " VALUES (90001, 1, 1, 1, '2030-03-01', 1, 'HUF', 100, 1, 'N'),"
    "        (90002, 2, 1, 1, '2030-03-02', 1, 'HUF', 50, 1, 'N'),"
    "        (90003, 3, 1, 1, '2030-03-03', 2, 'HUF', 10, 1, 'N'),"
    "        (90004, 4, 1, 1, '2030-03-04', 1, 'HUF', 20, 3, 'N'),"
    "        (90005, 5, 1, 2, '2030-03-05', 1, 'HUF', 30, 1, 'N');";

// Shares one test register across the suite while each test gets a new view, new commands and new
// register rows, so nothing a test writes or grants carries over to the next.
class RegisterCommandsTest : public ::testing::Test {
protected:
    // The database object is built once for the whole suite; per-test isolation comes from the
    // statements in SetUp, not from a fresh database.
    static void SetUpTestSuite() { db_ = new RegisterDb(); }
    // Nulls the static pointer after deleting it so no dangling pointer remains.
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }

    void SetUp() override {
        // Clears the log rows of entries 90000 and up before those entries, empties the import
        // staging table, then inserts five entries: statuses 1, 1, 1, 3, 1; client 2 only on
        // 90003; direction 2 only on 90005; no log rows.
        RunSqlText(db_->Name(), kEntries);
        SetSharedDatabase(&db_->Database());
        // Starts from a default TBeall so rights granted by an earlier test (alairhat, kifizethet,
        // candel) are gone; each test grants only the rights it needs.
        AppState = TBeall{};
        AppState.StatusWorkflow = true;
        AppState.UserName = Utf8ToCp1250("Teszt Elek");
        // Empties queued answers and shown records; the indexes used on Shown() in the tests count
        // from this point.
        DialogSeam::Reset();
        view_ = std::make_unique<RegisterView>(db_->Database());
        // 2030 is the year of every entry in kEntries, so all five are listed and numbers typed
        // into prompts are looked up within that year.
        view_->SetYear(2030);
        view_->SetStatusWorkflow(true);
        view_->RebuildRegisterQuery(2);
        // The commands are built over the view, so the view must exist first.
        commands_ = std::make_unique<RegisterCommands>(*view_, view_.get());
        // Wraps the grid's model only after the register query is built; in fatal mode any
        // model-contract breach during a command ends the test.
        tester_ = std::make_unique<QAbstractItemModelTester>(view_->DBGrid1()->model(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Teardown runs in reverse order of creation: the tester stops watching the model before the
    // view goes, and the commands built over the view go before it.
    void TearDown() override {
        tester_.reset();
        commands_.reset();
        view_.reset();
        SetSharedDatabase(nullptr);
        // Every queued answer must have been used; a leftover answer means a dialog the test
        // expected was never shown.
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
        DialogSeam::Reset();
    }

    // A failed ASSERT returns only from this helper, so the test goes on but is marked failed.
    void On(int iktato) { ASSERT_TRUE(view_->LocateEntry(iktato)); }
    std::string Scalar(const std::string& sql) const { return db_->Scalar(sql); }
    // Reads the status from the server rather than the view, so it checks what was really stored.
    int Status(int iktato) const {
        return std::stoi(Scalar("SELECT statusz FROM iktato WHERE iktato=" + std::to_string(iktato)));
    }
    // The texts of the dialogs shown so far, as UTF-8.
    std::vector<std::string> Shown() const {
        // toStdString yields UTF-8, so the texts compare directly with the UTF-8 literals in the
        // tests.
        std::vector<std::string> texts;
        for (const DialogSeam::Record& r : DialogSeam::Records()) texts.push_back(r.text.toStdString());
        return texts;
    }

    static RegisterDb* db_;
    std::unique_ptr<RegisterView> view_;
    std::unique_ptr<RegisterCommands> commands_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

RegisterDb* RegisterCommandsTest::db_ = nullptr;

// Step 1 to 2 with a comment: the comma and the single quotes in the typed text must reach the log
// view unchanged.
TEST_F(RegisterCommandsTest, StepRecordsStatusAndLogRowWithQuotedComment) {
    AppState.alairhat = true;
    On(90001);
    view_->StatusCommentCheck()->setChecked(true);
    DialogSeam::QueueInput(U("jóváhagyva, 'sürgős'"));
    // Asks for status 2; with the comment box checked the queued input answers the comment prompt.
    view_->aStatusz2->trigger();

    EXPECT_EQ(Status(90001), 2);
    EXPECT_EQ(Scalar("SELECT CONCAT(statusz, '|', felhasznalo, '|', megjegyzes) FROM vw_statusznaplo "
                     "WHERE iktato=90001"),
              "2|Teszt Elek|jóváhagyva, 'sürgős'");
    // The register was re-read and stays on the entry.
    EXPECT_EQ(view_->Tbl().FieldByName("iktato").AsInteger(), 90001);
    EXPECT_EQ(view_->Tbl().FieldByName("statusz").AsInteger(), 2);
    // The status action group follows the stored status after the re-read.
    EXPECT_TRUE(view_->aStatusz2->isChecked());
}

TEST_F(RegisterCommandsTest, CancelledCommentOrQuestionChangesNothing) {
    AppState.alairhat = true;
    AppState.kifizethet = true;
    On(90001);
    view_->StatusCommentCheck()->setChecked(true);
    // Cancelling the comment prompt stops the step before anything is sent: the status stays 1 and
    // action 1 stays checked.
    DialogSeam::QueueCancel();
    view_->aStatusz2->trigger();
    EXPECT_EQ(Status(90001), 1);
    EXPECT_TRUE(view_->aStatusz1->isChecked());

    // Undoing a payment asks first; No leaves it paid.
    view_->StatusCommentCheck()->setChecked(false);
    // 90004 has status 3; with both rights, going back to 2 needs a question first.
    On(90004);
    DialogSeam::QueueButton(QMessageBox::No);
    view_->aStatusz2->trigger();
    EXPECT_EQ(Status(90004), 3);
    EXPECT_TRUE(view_->aStatusz3->isChecked());
    EXPECT_EQ(Shown().back(), "Valóban visszavonod a kifizetés jelölést?");
    // Neither cancelled step wrote a log row.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM statusznaplo WHERE iktato >= 90000"), "0");
}

TEST_F(RegisterCommandsTest, RefusalsAreShownAndChangeNothing) {
    // One Ok for each of the three refusal boxes below.
    for (int i = 0; i < 3; ++i) DialogSeam::QueueButton(QMessageBox::Ok);
    On(90001);
    view_->aStatusz3->trigger();  // no right at all
    AppState.kifizethet = true;
    view_->aStatusz3->trigger();  // incoming, not approved
    On(90004);
    view_->aStatusz1->trigger();  // paid incoming never goes straight back
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Nincs jogosultság a művelethez.",
                                                 "Ez a tétel még nincs engedélyezve kifizetésre.",
                                                 "Ez már megtörtént kifizetés."}));
    // Refusals leave the stored statuses and the checked action untouched.
    EXPECT_EQ(Status(90001), 1);
    EXPECT_EQ(Status(90004), 3);
    EXPECT_TRUE(view_->aStatusz3->isChecked());

    // An outgoing entry is paid straight from received.
    On(90005);
    // 90005 has direction 2 and status 1, so with kifizethet it goes straight to 3; the comment
    // box is off, so no prompt is shown and the logged comment is empty.
    view_->aStatusz3->trigger();
    EXPECT_EQ(Status(90005), 3);
    EXPECT_EQ(Scalar("SELECT megjegyzes FROM statusznaplo WHERE iktato=90005"), "");
}

TEST_F(RegisterCommandsTest, DeleteMarksEntryAndWritesOneLogRow) {
    On(90002);
    DialogSeam::QueueButton(QMessageBox::Ok);
    // With candel off the refusal box is the only dialog shown.
    commands_->aTorol->trigger();  // candel is off: refused without a question
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Nincs jogosultság a művelethez."}));
    AppState.candel = true;
    // Answering No to the delete question leaves torolve at 'N'.
    DialogSeam::QueueButton(QMessageBox::No);
    commands_->aTorol->trigger();
    EXPECT_EQ(Scalar("SELECT torolve FROM iktato WHERE iktato=90002"), "N");

    DialogSeam::QueueButton(QMessageBox::Yes);
    commands_->aTorol->trigger();
    // Yes marks the entry deleted with status 0 and writes exactly one delete-log row with the
    // user set in SetUp.
    EXPECT_EQ(Scalar("SELECT CONCAT(torolve, statusz) FROM iktato WHERE iktato=90002"), "I0");
    EXPECT_EQ(Scalar("SELECT CONCAT(COUNT(*), '|', MAX(felhasznalo)) FROM iktnaplo WHERE iktato=90002"),
              "1|Teszt Elek");
    // The deleted entry drops out of the register: five rows become four.
    EXPECT_FALSE(view_->LocateEntry(90002));
    EXPECT_EQ(view_->Tbl().RowCount(), 4);
}

TEST_F(RegisterCommandsTest, WarningIsSetThenCleared) {
    On(90003);
    // The first dialog is the date picker; accepting it keeps its preset date, checked below as
    // CURDATE().
    DialogSeam::QueueAnswer([](QDialog&) { return int(QDialog::Accepted); });  // today's date
    DialogSeam::QueueInput(U("Hívd fel: O'Brien"));
    // The text holds an apostrophe, so it only arrives whole if the quote is escaped in the
    // statement.
    commands_->aFigyelmeztet->trigger();
    EXPECT_EQ(Scalar("SELECT CONCAT(dat_figy = CURDATE(), '|', figy_szoveg) FROM iktato WHERE iktato=90003"),
              "1|Hívd fel: O'Brien");
    EXPECT_TRUE(view_->WarningIconVisible());

    // The entry now has a warning, so the same command offers to clear it; Yes sets the date to
    // NULL and the text to empty.
    DialogSeam::QueueButton(QMessageBox::Yes);
    commands_->aFigyelmeztet->trigger();
    EXPECT_EQ(Scalar("SELECT CONCAT(dat_figy IS NULL, '|', figy_szoveg) FROM iktato WHERE iktato=90003"), "1|");
    EXPECT_EQ(Shown().back(), "Töröljem a figyelmeztetést?");
}

// The warning text column holds 100 characters: the prompt takes no more,
// so the server never refuses the text (and the typing is not lost); a full
// text with the letters latin2 keeps elsewhere reads back whole.
TEST_F(RegisterCommandsTest, WarningTextIsLimitedToItsColumnAndKeptWhole) {
    // The warning column holds 100 characters, so the text built below is exactly that long.
    On(90003);
    QString full = U("Škoda: hívd fel, šťavnaté ž ő ű. ");
    while (full.size() < 100) full += full;
    full.truncate(100);
    DialogSeam::QueueAnswer([](QDialog&) { return int(QDialog::Accepted); });  // today's date
    // The second dialog is the text prompt: its line edit must cap input at 100, so the 101st
    // typed character is dropped.
    DialogSeam::QueueAnswer([&full](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(edit->maxLength(), 100);
        // One more character than the column holds, typed as a person does.
        TypeText(edit, full + QStringLiteral("x"));
        EXPECT_EQ(edit->text(), full);
        dialog.accept();
        return dialog.result();
    });
    commands_->aFigyelmeztet->trigger();
    // Two records, the date picker and the prompt; a third would be an error box from the server.
    EXPECT_EQ(DialogSeam::Records().size(), 2u) << "no error box";
    EXPECT_EQ(Scalar("SELECT figy_szoveg FROM iktato WHERE iktato=90003"), full.toStdString());
    // CHAR_LENGTH counts characters, not bytes, so 100 shows no letter was lost or replaced in
    // storage.
    EXPECT_EQ(Scalar("SELECT CHAR_LENGTH(figy_szoveg) FROM iktato WHERE iktato=90003"), "100");
}

TEST_F(RegisterCommandsTest, MergeRefusalsThenSuccess) {
    On(90001);
    // itself, a number not used in 2030, another client's entry, a paid one
    for (const char* number : {"1", "77", "3", "4"}) {
        // Each attempt shows the number prompt and then a refusal box, so prompts fall on even
        // indexes and refusals on odd ones.
        DialogSeam::QueueInput(number);
        DialogSeam::QueueButton(QMessageBox::Ok);
        commands_->aOsszevon->trigger();
    }
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);  // each prompt, then its refusal
    EXPECT_EQ(shown[1], "Hibás azonosító");
    EXPECT_EQ(shown[3], "Nincs ilyen tétel.");
    EXPECT_EQ(shown[5], "Eltérő ügyfelek.");
    EXPECT_EQ(shown[7], "Csak beérkezett státuszú tételek vonhatóak össze.");

    // Number 2 is 90002: same client, status 1. The merge succeeds without a refusal box: its
    // value 50 is added to 90001's 100, and 90002 is marked deleted with status 0.
    DialogSeam::QueueInput("2");
    commands_->aOsszevon->trigger();
    EXPECT_EQ(Scalar("SELECT szamlaertek FROM iktato WHERE iktato=90001"), "150");
    EXPECT_EQ(Scalar("SELECT CONCAT(torolve, statusz) FROM iktato WHERE iktato=90002"), "I0");
    EXPECT_FALSE(view_->LocateEntry(90002));

    // With "all years" selected nothing is found by number.
    view_->SetYear(-1);
    On(90001);
    // The lookup compares YEAR(datum) with -1, which no date matches, so any number is refused.
    DialogSeam::QueueInput("5");
    DialogSeam::QueueButton(QMessageBox::Ok);
    commands_->aOsszevon->trigger();
    EXPECT_EQ(Shown().back(), "Nincs ilyen tétel.");
}

TEST_F(RegisterCommandsTest, ImportReportsEmptyStagingAndLoadsRows) {
    DialogSeam::QueueButton(QMessageBox::Ok);
    // SetUp emptied the staging table, so the import only reports that there is nothing to load.
    commands_->aImport->trigger();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Import funkció nincs beállítva, kérje rendszergazda segítségét."}));

    RunSqlText(db_->Name(),
               "INSERT INTO attoltes (irany, datum, ugyfel, szamlaertek, felhasznalo)"
               " VALUES (1, '2030-06-01', 1, 12.5, 'Betöltő');");
    // Counted before the import so the re-read register can be compared by exactly one more row.
    const int before = view_->Tbl().RowCount();
    commands_->aImport->trigger();
    // A successful import shows no dialog; the one record is still the earlier message.
    EXPECT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM attoltes"), "0");
    // The staged row is moved: staging is empty again and the new entry gets number 6, after the
    // five 2030 entries, with status 1.
    EXPECT_EQ(Scalar("SELECT CONCAT(iktatoszam, '|', statusz) FROM iktato WHERE datum='2030-06-01'"), "6|1");
    EXPECT_EQ(view_->Tbl().RowCount(), before + 1);
}

}  // namespace
