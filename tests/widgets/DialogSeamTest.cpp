/*
 * Checks the dialog seam that sits between the program's message helpers and Qt. Each shown box is
 * recorded with its caption, icon, text and buttons, and queued answers stand in for the user; a
 * question left unanswered counts as No. The fixture resets the seam around each test and fails if
 * a queued answer was never used. The tests also cover running commands, where a thrown exception
 * becomes an error box and the run reports false, and the code-page conversion at the widget
 * boundary.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <stdexcept>

#include "CodePage.h"
#include "CommandRunner.h"
#include "DialogSeam.h"
#include "EmySQLDatabaseError.h"
#include "MessageBoxes.h"
#include "UiText.h"

namespace {

class DialogSeamTest : public ::testing::Test {
protected:
    void SetUp() override { DialogSeam::Reset(); }
    void TearDown() override {
        // A leftover answer means a dialog the test counted on never opened.
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
    }
};

}  // namespace

TEST_F(DialogSeamTest, MessageBoxesShowTheirCaptionIconAndButtons) {
    // Markup and a CRLF are put in to show that the text reaches the box unaltered.
    const std::string text = Utf8ToCp1250("Hiba: <b>nem</b> sikerült\r\nő");
    ShowError(text);
    ShowWarning("w");
    ShowInfo("i");
    DialogSeam::QueueButton(QMessageBox::Yes);
    EXPECT_TRUE(AskYesNo("Valóban?", Utf8ToCp1250("Kérdés")));
    DialogSeam::QueueButton(QMessageBox::No);
    EXPECT_FALSE(AskYesNo("Valóban?", "K"));
    EXPECT_FALSE(AskYesNo("Valóban?", "K"));  // unanswered offscreen: counts as No

    const auto& r = DialogSeam::Records();
    // Three plain boxes and three questions, the last one unanswered, give six records.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].caption, "Hiba");
    EXPECT_EQ(r[0].icon, QMessageBox::Critical);
    EXPECT_EQ(r[0].text, U("Hiba: <b>nem</b> sikerült\r\nő"));  // unchanged, byte for byte
    EXPECT_EQ(r[0].buttons, QStringList{"OK"});
    EXPECT_EQ(r[1].caption, U("Figyelmeztetés"));
    EXPECT_EQ(r[1].icon, QMessageBox::Warning);
    EXPECT_EQ(r[2].caption, U("Üzenet"));
    EXPECT_EQ(r[2].icon, QMessageBox::Information);
    EXPECT_EQ(r[3].caption, U("Kérdés"));
    EXPECT_EQ(r[3].icon, QMessageBox::Question);
    EXPECT_TRUE(r[3].buttons.contains("Igen"));
    EXPECT_TRUE(r[3].buttons.contains("Nem"));
}

TEST_F(DialogSeamTest, ThePreviouslyActiveWindowIsActiveAgain) {
    QWidget main;
    main.setWindowTitle("main");
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_EQ(QApplication::activeWindow(), &main);
    // The answer activates the box itself, so the test can see whether the helper hands activation
    // back to main once the box closes.
    DialogSeam::QueueAnswer([](QDialog& box) {
        box.show();
        QApplication::setActiveWindow(&box);
        box.accept();
        return box.result();
    });
    ShowError("x", &main);
    // Activation changes arrive as events, so they are delivered before the check.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST_F(DialogSeamTest, CommandsThatThrowShowTheApplicationErrorAndCarryOn) {
    int steps = 0;
    EXPECT_TRUE(RunCommand([&] { ++steps; }));
    // The second increment never runs, so steps ends at 2 and this run returns false.
    EXPECT_FALSE(RunCommand([&] {
        ++steps;
        throw std::runtime_error(Utf8ToCp1250("Lost connection to server during query (2013) – ő"));
        ++steps;
    }));
    EXPECT_EQ(steps, 2);
    // Only the throwing command shows a box; the successful one adds no record.
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    const auto& r = DialogSeam::Records()[0];
    EXPECT_EQ(r.caption, U("Velmora.Sz Számla iktatás"));
    EXPECT_EQ(r.icon, QMessageBox::Critical);
    EXPECT_EQ(r.text, U("Lost connection to server during query (2013) – ő"));

    // An action's command goes the same way.
    QWidget window;
    auto* action = new QAction(&window);
    // Triggering the action runs the command the same way RunCommand does, so a second error
    // record with the exception's text is expected.
    ConnectCommand(action, &window, [] { throw std::runtime_error("elromlott"); });
    action->trigger();
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[1].text, "elromlott");

    // A server refusal a clerk meets gets its Hungarian lead line above the
    // layer's message.
    RunCommand(
        [] { throw EmySQLDatabaseError(EngineError::ServerFailure, 1062, "Duplicate entry '7' for key 'PRIMARY'"); });
    ASSERT_EQ(DialogSeam::Records().size(), 3u);
    EXPECT_EQ(DialogSeam::Records()[2].caption, U("Velmora.Sz Számla iktatás"));
    EXPECT_EQ(DialogSeam::Records()[2].text, U("Ez az érték már szerepel, ezért nem menthető (ismétlődő kulcs).\r\n"
                                               "MySQL Error Code: (1062)\r\nDuplicate entry '7' for key 'PRIMARY'"));
}

TEST(UiText, ConvertsAtTheWidgetBoundary) {
    const QString hungarian = U("Árvíztűrő tükörfúrógép ÁÉÍÓÖŐÚÜŰ áéíóöőúüű");
    EXPECT_EQ(ToUi(FromUi(hungarian)), hungarian);
    EXPECT_EQ(FromUi(hungarian), Utf8ToCp1250(hungarian.toStdString()));
    EXPECT_EQ(FromUi(U("õ€😀")), "?\x80?");
}
