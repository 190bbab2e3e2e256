/*
 * Drives the program's input prompts (number, text, date, period, option choice and the masked
 * password prompt) through the dialog seam. Each test queues a callback that receives the real
 * dialog, types into or clicks its widgets, and returns the dialog's result; the test then checks
 * the helper's return value and out-parameters. Several tests show the dialog and send real key
 * presses, so that focus, Enter, Ctrl+Enter and Esc behave as they would for a keyboard user.
 * Period presets read the time from Clock, which a test may fix, and the fixture resets both the
 * seam and the clock and fails on any queued answer left unused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "Clock.h"
#include "CodePage.h"
#include "DialogSeam.h"
#include "InputDialogs.h"
#include "InputQueryMasked.h"
#include "TEditEx.h"
#include "Tfrm_Idoszak.h"
#include "Tfrm_Inp.h"
#include "Tfrm_InpStr.h"
#include "Tfrm_Radio.h"
#include "UiDate.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

class InputDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { DialogSeam::Reset(); }
    void TearDown() override {
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
        // Clock is reset here because the period tests fix it, and a fixed time would otherwise
        // carry into later tests.
        Clock::Reset();
    }
};

// Shows the dialog the seam hands over, so that focus and keys work.
void ShowActive(QDialog& dialog) { ShowAndActivate(dialog); }

// Clicks the button named OKBtn; the returned result tells whether the click closed the dialog as
// accepted.
int ClickOk(QDialog& dialog) {
    dialog.findChild<QPushButton*>("OKBtn")->click();
    return dialog.result();
}

}  // namespace

TEST_F(InputDialogsTest, InputNumberTypedKeysAndTheWholeNumberRule) {
    struct Case {
        const char* typed;  // keys sent to the edit, after clearing it
        const char* shown;  // what the edit holds then
        bool accepted;      // a fraction keeps the window open
        int value;
    };
    // The edit drops the dot and the letters, so "1.2a3" reads 123. A comma fraction such as "2,5"
    // is refused and leaves value at its starting 7, while "12,0" is whole and accepted as 12; an
    // empty edit yields 0.
    const Case cases[] = {
        {"", "", true, 0},        {"-5", "-5", true, -5},     {"1.2a3", "123", true, 123},
        {"2,5", "2,5", false, 7}, {"12,0", "12,0", true, 12},
    };
    for (const Case& c : cases) {
        // Starting at 7 sets the edit's initial text and shows that a refused case writes nothing
        // back.
        int value = 7;
        bool stayedOpen = false;
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            auto& window = static_cast<Tfrm_Inp&>(dialog);
            EXPECT_EQ(window.Edit1->text(), "7");
            EXPECT_EQ(window.Edit1->Alignment(), TEditEx::TAlignment::taRightJustify);
            window.Edit1->clear();
            QTest::keyClicks(window.Edit1, c.typed);
            EXPECT_EQ(window.Edit1->text(), c.shown);
            bool finished = false;
            // finished fires only if OK actually closed the window. When a fraction is refused the
            // window stays open, and it is rejected here so that the prompt can return.
            QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
            ClickOk(dialog);
            if (!finished) {
                stayedOpen = true;
                dialog.reject();
            }
            return dialog.result();
        });
        // A refused fraction opens a message box on top, so an Ok answer for it is queued before
        // the prompt runs.
        if (!c.accepted) DialogSeam::QueueButton(QMessageBox::Ok);
        EXPECT_EQ(InputNumber(Utf8ToCp1250("Dokumentum azonosító"), "Add meg", value), c.accepted) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        if (!c.accepted) {
            EXPECT_TRUE(stayedOpen);
            const auto& shown = DialogSeam::Records();
            ASSERT_GE(shown.size(), 2u);
            EXPECT_EQ(shown[shown.size() - 2].text, U("Ehhez a mértékegységhez csak egész szám adható."));
        }
        // Resetting per case keeps one case's records and answers from counting in the next.
        DialogSeam::Reset();
    }
}

TEST_F(InputDialogsTest, InputNumberShowsCaptionAndPrompt) {
    int value = 0;
    DialogSeam::QueueCancel();
    EXPECT_FALSE(InputNumber(Utf8ToCp1250("Összevonás"), Utf8ToCp1250("Add meg a hozzáadandó tétel számát"), value));
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(DialogSeam::Records()[0].caption, U("Összevonás"));
    EXPECT_EQ(DialogSeam::Records()[0].text, U("Add meg a hozzáadandó tétel számát"));
    EXPECT_EQ(value, 0);
}

TEST_F(InputDialogsTest, InputTextUpperCaseModeAndLengthLimit) {
    std::string value = "x";
    // With the last argument false, the prompt shows the old value in upper case and upper-cases
    // typed letters, accented ones included.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& window = static_cast<Tfrm_InpStr&>(dialog);
        EXPECT_EQ(window.Edit1->text(), "X");
        window.Edit1->clear();
        TypeText(window.Edit1, U("abc őű"));
        return ClickOk(dialog);
    });
    EXPECT_TRUE(InputText("Megjegyzés", "Add meg!", value, -1, false));
    EXPECT_EQ(value, Utf8ToCp1250("ABC ŐŰ"));

    value = "";
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& window = static_cast<Tfrm_InpStr&>(dialog);
        // One character more than the limit of 100 is typed, and the edit keeps only 100.
        TypeText(window.Edit1, QString(101, QLatin1Char('a')));
        EXPECT_EQ(window.Edit1->text().size(), 100);
        return ClickOk(dialog);
    });
    EXPECT_TRUE(InputText(Utf8ToCp1250("Megjegyzés"), "Add meg!", value, 100, true));
    EXPECT_EQ(value, std::string(100, 'a'));

    value = "keep";
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        TypeText(static_cast<Tfrm_InpStr&>(dialog).Edit1, "zz");
        // Rejecting after typing shows that a cancelled prompt leaves the caller's string
        // unchanged.
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(InputText("c", "p", value, -1, true));
    EXPECT_EQ(value, "keep");
}

TEST_F(InputDialogsTest, InputDateKeepsItsTitleUnlessGivenOne) {
    TDateTime date = EncodeDate(2024, 3, 5);
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        dialog.findChild<DateField*>()->setDate(QDate(2024, 4, 1));
        return ClickOk(dialog);
    });
    // An empty title keeps the window's own caption, as the first record shows; a given title
    // replaces it.
    EXPECT_TRUE(InputDate(date, ""));
    EXPECT_EQ(DateToIso(date), "2024-04-01");
    DialogSeam::QueueCancel();
    EXPECT_FALSE(InputDate(date, Utf8ToCp1250("Figyelmeztetés")));
    EXPECT_EQ(DateToIso(date), "2024-04-01");
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].caption, U("Dátum megadása"));
    EXPECT_EQ(DialogSeam::Records()[1].caption, U("Figyelmeztetés"));
}

TEST_F(InputDialogsTest, InputPeriodPresetsUseTheClock) {
    // 31 March 2024 is a Sunday in a leap year, so the week runs from Monday the 25th to the 31st
    // and last month ends on 29 February.
    Clock::SetFixed(EncodeDate(2024, 3, 31) + EncodeTime(10, 0, 0));
    struct Case {
        PeriodPreset preset;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {PeriodPreset::Today, "2024-03-31", "2024-03-31"},     {PeriodPreset::ThisWeek, "2024-03-25", "2024-03-31"},
        {PeriodPreset::ThisMonth, "2024-03-01", "2024-03-31"}, {PeriodPreset::LastMonth, "2024-02-01", "2024-02-29"},
        {PeriodPreset::ThisYear, "2024-01-01", "2024-12-31"},
    };
    for (const Case& c : cases) {
        // Starting from 2020 makes each preset's dates distinguishable from the inputs.
        TDateTime start = EncodeDate(2020, 1, 1), end = start;
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            static_cast<Tfrm_Idoszak&>(dialog).PresetButton(c.preset)->click();
            return ClickOk(dialog);
        });
        EXPECT_TRUE(InputPeriod(start, end));
        EXPECT_EQ(DateToIso(start), c.start);
        EXPECT_EQ(DateToIso(end), c.end);
        if (c.preset != PeriodPreset::Today) {
            // Apart from Today, the end date carries a time at the very end of its day, so the
            // fraction after the whole day number is above 0.9999.
            EXPECT_GT(end - std::floor(end), 0.9999);
        }
    }
    ASSERT_FALSE(DialogSeam::Records().empty());
    EXPECT_EQ(DialogSeam::Records()[0].caption, U("Időszak megadása"));

    TDateTime start = EncodeDate(2024, 1, 2), end = EncodeDate(2024, 1, 3);
    // A preset clicked before Cancel must not reach the caller, so both dates stay as they were
    // passed in.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        static_cast<Tfrm_Idoszak&>(dialog).PresetButton(PeriodPreset::ThisYear)->click();
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(InputPeriod(start, end, "x"));
    EXPECT_EQ(DateToIso(start), "2024-01-02");
    EXPECT_EQ(DateToIso(end), "2024-01-03");
}

TEST_F(InputDialogsTest, InputPeriodEnterMovesOnAndCtrlEnterConfirms) {
    const Qt::KeyboardModifiers ctrlEnters[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::KeypadModifier};
    for (const Qt::KeyboardModifiers ctrlEnter : ctrlEnters) {
        TDateTime start = EncodeDate(2024, 1, 2), end = EncodeDate(2024, 1, 3);
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            auto& window = static_cast<Tfrm_Idoszak&>(dialog);
            ShowActive(dialog);
            window.DateTimePicker1->setFocus();
            QWidget* first = QApplication::focusWidget();
            // Plain Return on the first date moves focus to the second date instead of confirming.
            QTest::keyClick(first, Qt::Key_Return);
            EXPECT_TRUE(window.DateTimePicker2->hasFocus());
            EXPECT_TRUE(window.isVisible()) << "Enter must not close the window";
            window.DateTimePicker2->setDate(QDate(2024, 2, 1));
            // The keypad variant sends Key_Enter and the other sends Return, each with Control
            // held, to confirm from the focused date.
            const Qt::Key key = ctrlEnter & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
            QTest::keyClick(QApplication::focusWidget(), key, ctrlEnter);
            return dialog.result();
        });
        EXPECT_TRUE(InputPeriod(start, end));
        // Only the end date was changed, so the start stays as it was passed in.
        EXPECT_EQ(DateToIso(start), "2024-01-02");
        EXPECT_EQ(DateToIso(end), "2024-02-01");
    }
}

TEST_F(InputDialogsTest, ChooseOptionShortWindowChoiceAndCancel) {
    int shortHeight = 0, fullHeight = 0;
    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        auto& window = static_cast<Tfrm_Radio&>(dialog);
        // The third argument becomes the group's title and the list its radio buttons, and the
        // first argument selects the starting option.
        EXPECT_EQ(window.RadioGroup1->title(), "Irány");
        const auto radios = window.RadioGroup1->findChildren<QRadioButton*>();
        EXPECT_EQ(radios.size(), 2);
        EXPECT_EQ(window.Selected(), 0);
        shortHeight = window.height();
        radios[1]->click();
        EXPECT_EQ(radios[1]->text(), U("Kimenő"));
        return ClickOk(dialog);
    });
    // Clicking the second radio button makes the prompt return its index, 1.
    EXPECT_EQ(ChooseOption(0, Utf8ToCp1250("Bejövő;Kimenő"), Utf8ToCp1250("Irány")), 1);

    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        fullHeight = dialog.height();
        return ClickOk(dialog);
    });
    // The longer list gives a window 32 pixels taller than the two-option one, and the preselected
    // index 2 comes back unchanged on OK.
    EXPECT_EQ(ChooseOption(2, "a,b;c,d", "x"), 2);
    EXPECT_EQ(fullHeight - shortHeight, 32);

    DialogSeam::QueueCancel();
    // Cancelling returns -1 instead of an index.
    EXPECT_EQ(ChooseOption(0, "a;b", "x"), -1);
}

TEST_F(InputDialogsTest, FocusedEditIsPaintedAndEscCancels) {
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& window = static_cast<Tfrm_InpStr&>(dialog);
        ShowActive(dialog);
        window.Edit1->setFocus();
        // The focused edit gets a light blue base colour, which goes away once focus leaves it.
        EXPECT_EQ(window.Edit1->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
        window.OkButton()->setFocus();
        EXPECT_NE(window.Edit1->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
        // Esc in the edit cancels, so the prompt returns false and value stays unchanged.
        QTest::keyClick(window.Edit1, Qt::Key_Escape);
        return dialog.result();
    });
    std::string value = "v";
    EXPECT_FALSE(InputText("c", "p", value, -1, true));
    EXPECT_EQ(value, "v");
}

namespace {

// Return and keypad Enter: both must press the focused button.
const struct EnterKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
} kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// Focuses the button and presses Enter on it, as a keyboard user does.
void PressEnterOn(QDialog& dialog, QAbstractButton* button, const EnterKey& enter) {
    ShowActive(dialog);
    button->setFocus(Qt::TabFocusReason);
    // The helper stops here if the button did not take focus; a fatal assertion inside a helper
    // returns only from the helper, so the caller's own checks then report the failure.
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, enter.key, enter.modifiers);
}

}  // namespace

// A prompt answered from the keyboard: Enter on "Mégsem" cancels (the caller
// then changes nothing), Enter on "OK" confirms, whichever control had the
// focus before.
TEST_F(InputDialogsTest, EnterOnAFocusedButtonPressesThatButton) {
    // Each prompt is answered with Enter on OK and on Cancel, by both Return and keypad Enter,
    // which makes twenty cases; each expects a value only for OK.
    const TDateTime someDay = EncodeDate(2024, 5, 6);
    const struct {
        const char* prompt;
        std::function<bool()> run;  // true when the caller got a value
    } prompts[] = {
        {"InputNumber",
         [] {
             int v = 3;
             return InputNumber("c", "p", v);
         }},
        {"InputText",
         [] {
             std::string v = "x";
             return InputText("c", "p", v, -1, true);
         }},
        {"InputDate",
         [&] {
             TDateTime d = someDay;
             return InputDate(d, "");
         }},
        {"InputPeriod",
         [&] {
             TDateTime s = someDay, e = someDay;
             return InputPeriod(s, e, "");
         }},
        {"ChooseOption", [] { return ChooseOption(1, "a;b;c", "c") >= 0; }},
    };
    for (const auto& p : prompts) {
        for (const char* buttonName : {"OKBtn", "CancelBtn"}) {
            for (const EnterKey& enter : kEnterKeys) {
                SCOPED_TRACE(std::string(p.prompt) + " " + buttonName + " " + enter.name);
                DialogSeam::QueueAnswer([&](QDialog& dialog) {
                    PressEnterOn(dialog, dialog.findChild<QPushButton*>(buttonName), enter);
                    // The key press alone must close the dialog, whichever of the two buttons it
                    // lands on.
                    EXPECT_FALSE(dialog.isVisible());
                    return dialog.result();
                });
                EXPECT_EQ(p.run(), std::string(buttonName) == "OKBtn");
            }
        }
    }
    // The password prompt is built apart from the others; it answers the same.
    for (const char* buttonText : {"OK", "Mégsem"}) {
        for (const EnterKey& enter : kEnterKeys) {
            SCOPED_TRACE(std::string(buttonText) + " " + enter.name);
            DialogSeam::QueueAnswer([&](QDialog& dialog) {
                // These buttons are found by their shown text, compared as UTF-8 so that Mégsem
                // matches.
                for (QPushButton* b : dialog.findChildren<QPushButton*>())
                    if (b->text() == QString::fromUtf8(buttonText)) PressEnterOn(dialog, b, enter);
                return dialog.result();
            });
            std::string value = "régi";
            EXPECT_EQ(InputQueryMasked("c", "p", "", value), std::string(buttonText) == "OK");
        }
    }
}

// The period's presets are buttons too: Enter on one sets the period and
// leaves the window open for OK; it never confirms the dates shown before.
TEST_F(InputDialogsTest, EnterOnAPeriodPresetSetsThePeriodAndKeepsTheWindowOpen) {
    // 13 March 2024 is a Wednesday, so this week runs from Monday the 11th to Sunday the 17th.
    Clock::SetFixed(EncodeDate(2024, 3, 13) + EncodeTime(10, 0, 0));
    const struct {
        PeriodPreset preset;
        QDate start, end;
    } cases[] = {
        {PeriodPreset::Today, {2024, 3, 13}, {2024, 3, 13}},    {PeriodPreset::ThisWeek, {2024, 3, 11}, {2024, 3, 17}},
        {PeriodPreset::ThisMonth, {2024, 3, 1}, {2024, 3, 31}}, {PeriodPreset::LastMonth, {2024, 2, 1}, {2024, 2, 29}},
        {PeriodPreset::ThisYear, {2024, 1, 1}, {2024, 12, 31}},
    };
    for (const auto& c : cases) {
        for (const EnterKey& enter : kEnterKeys) {
            SCOPED_TRACE(enter.name);
            TDateTime start = EncodeDate(2020, 1, 1), end = start;
            DialogSeam::QueueAnswer([&](QDialog& dialog) {
                auto& window = static_cast<Tfrm_Idoszak&>(dialog);
                PressEnterOn(dialog, window.PresetButton(c.preset), enter);
                EXPECT_TRUE(window.isVisible()) << "Enter on a preset must not close the window";
                EXPECT_EQ(window.DateTimePicker1->date(), c.start);
                EXPECT_EQ(window.DateTimePicker2->date(), c.end);
                dialog.reject();
                return dialog.result();
            });
            EXPECT_FALSE(InputPeriod(start, end));
            // The window was cancelled after the preset, so the caller's start stays at
            // 2020-01-01.
            EXPECT_EQ(DateToIso(start), "2020-01-01");
        }
    }
}

// Enter walks the period window's controls in Tab's order, from the first
// date to the last preset; only on a button does it press.
TEST_F(InputDialogsTest, InputPeriodEnterWalksAsTabDoes) {
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& window = static_cast<Tfrm_Idoszak&>(dialog);
        ShowActive(dialog);
        // Tab's order, as Qt computes it.
        window.DateTimePicker1->setFocus(Qt::TabFocusReason);
        // Pressing Tab twice from the first date records the three stops that Enter is then
        // expected to follow.
        std::vector<QWidget*> tabOrder{QApplication::focusWidget()};
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabOrder.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(tabOrder[1], window.DateTimePicker2);
        EXPECT_EQ(tabOrder[2], window.PresetButton(PeriodPreset::Today));
        // Enter from each edit lands where Tab did.
        window.DateTimePicker1->setFocus(Qt::TabFocusReason);
        for (size_t i = 1; i < tabOrder.size(); ++i) {
            // Keypad Enter from each stop must land on the next one without closing the window;
            // reaching the first preset button does not press it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(QApplication::focusWidget(), tabOrder[i]) << i;
            EXPECT_TRUE(dialog.isVisible());
        }
        dialog.reject();
        return dialog.result();
    });
    TDateTime start = EncodeDate(2024, 1, 2), end = start;
    // The walk ends with a reject, so the prompt reports no value.
    EXPECT_FALSE(InputPeriod(start, end));
}
