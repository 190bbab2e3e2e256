// The database chooser: the single-entry shortcut, the error of an entry that
// cannot be reached, and a failed choice keeping the window open.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CodePage.h"
#include "ConnectionSetup.h"
#include "DbHelpersTestSupport.h"
#include "DialogSeam.h"
#include "TestServer.h"
#include "Tfrm_AdatbazisValaszt.h"
#include "UiText.h"

namespace {

// A port on the loopback where nothing listens: refused at once.
std::string Unreachable(const std::string& display) { return "nincs;127.0.0.1;1;velmora;velmora;" + display; }

// Returns the first push button in the dialog whose text equals text exactly, or nullptr when none
// does.
QPushButton* Button(QDialog& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// DialogSeam is reset before and after each test so queued answers and records never carry over.
// db is a real database that entries built with TestConnectionString can reach.
class ChooseDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { DialogSeam::Reset(); }
    void TearDown() override { DialogSeam::Reset(); }
    HelperDatabase db{"choose"};
    const std::string caption = Utf8ToCp1250("Velmora.Sz adatbázis választás");
};

TEST_F(ChooseDatabaseTest, ASingleReachableEntryOpensWithoutADialog) {
    // One entry that can be opened is chosen directly as index 0, and no dialog or message box is
    // recorded.
    EXPECT_EQ(ChooseDatabase({"1; Demo"}, {TestConnectionString(db.Name(), "Demo")}, caption), 0);
    EXPECT_TRUE(DialogSeam::Records().empty());
}

TEST_F(ChooseDatabaseTest, ASingleUnreachableEntryShowsTheErrorThenTheChooser) {
    struct Case {
        std::string connection;
        std::string messageStart;
    } cases[] = {
        {Unreachable("Rossz"), "Hiba: "},
        {"nincs;127.0.0.1;abc;velmora;velmora;Rossz", BadPortMessage("abc")},
    };
    for (const Case& c : cases) {
        DialogSeam::Reset();
        // The error box is answered with OK. The chooser then notes its list size and is
        // cancelled, and Records holds the error before the chooser.
        DialogSeam::QueueButton(QMessageBox::Ok);
        int listed = -1;
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            listed = dialog.findChild<QListWidget*>()->count();
            dialog.reject();
            return dialog.result();
        });
        // Cancelling the chooser gives -1 even though the failing single entry was still listed in
        // it.
        EXPECT_EQ(ChooseDatabase({"1; Rossz"}, {c.connection}, caption), -1);
        ASSERT_EQ(DialogSeam::Records().size(), 2u);
        EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith(ToUi(c.messageStart)))
            << DialogSeam::Records()[0].text.toStdString();
        EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
        EXPECT_EQ(DialogSeam::Records()[1].caption, ToUi(caption));
        EXPECT_EQ(listed, 1);
    }
}

TEST_F(ChooseDatabaseTest, AFailedChoiceKeepsTheWindowOpenForAnother) {
    bool stayedOpen = false;
    // OK on the first entry, which cannot be reached, shows an error but leaves the dialog result
    // at 0. A double click on the second entry then accepts the dialog.
    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        EXPECT_EQ(list->currentRow(), 0);
        // The first row is preselected and the list is shown in bold.
        EXPECT_TRUE(list->font().bold());
        Button(dialog, "OK")->click();  // entry 1 cannot be reached
        stayedOpen = dialog.result() == 0;
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
        return dialog.result();
    });
    DialogSeam::QueueButton(QMessageBox::Ok);  // the error of entry 1
    // The result is an index into the lists passed in, here 1 for the second entry.
    EXPECT_EQ(ChooseDatabase({"1; Rossz", "3; Demo"}, {Unreachable("Rossz"), TestConnectionString(db.Name(), "Demo")},
                             caption),
              1);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    // The error box is recorded before the chooser, even though the chooser's answer started
    // first.
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith("Hiba: "));
}

TEST_F(ChooseDatabaseTest, EnterInTheListChoosesTheSelectedEntry) {
    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>();
        list->setCurrentRow(1);
        list->setFocus();
        // Return on the focused list picks the selected, reachable entry. With no error, only the
        // chooser is recorded.
        QTest::keyClick(list, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(ChooseDatabase({"1; Rossz", "2; Demo"}, {Unreachable("Rossz"), TestConnectionString(db.Name(), "Demo")},
                             caption),
              1);
    EXPECT_EQ(DialogSeam::Records().size(), 1u);
}

TEST_F(ChooseDatabaseTest, CancellingGivesMinusOne) {
    // The chooser is cancelled before any entry is tried, so no connection is attempted.
    DialogSeam::QueueCancel();
    EXPECT_EQ(ChooseDatabase({"1; A", "2; B"}, {Unreachable("A"), Unreachable("B")}, caption), -1);
    EXPECT_EQ(DialogSeam::Records().size(), 1u);  // no test ran
}

}  // namespace
