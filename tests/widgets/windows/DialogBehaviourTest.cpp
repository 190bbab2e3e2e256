/*
 * Tests DialogBehaviour::Install on a small editor dialog. It covers Enter moving focus like Tab,
 * Enter pressing the focused non-default button, Ctrl+Enter and Esc, the focus colour on edit
 * controls, and the font size and position kept in the ini file. Each test builds its own Editor.
 * The fixture points the program folders at a scratch directory so no position is remembered at
 * the start, and restores the folders and AppState.FontSize afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "AppColors.h"
#include "AppState.h"
#include "DialogBehaviour.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// An editor-like dialog: a few edit controls, a memo, "OK" (default) and
// "Mégsem".
struct Editor {
    // Declared first so the dialog exists before the child initializers below use &dialog; the
    // children are parented to it and die with it.
    QDialog dialog;
    QLineEdit* name = new QLineEdit(&dialog);
    QCheckBox* flag = new QCheckBox("flag", &dialog);
    QComboBox* list = new QComboBox(&dialog);
    QDateEdit* date = new QDateEdit(&dialog);
    QPlainTextEdit* memo = new QPlainTextEdit(&dialog);
    QPushButton* ok = new QPushButton("OK", &dialog);
    QPushButton* cancel = new QPushButton(U("Mégsem"), &dialog);
    int okClicks = 0;

    explicit Editor(DialogBehaviour::Options options = {}) {
        // The object name is the ini section under which the position is stored.
        dialog.setObjectName("frm_Teszt_Szerkeszt");
        auto* layout = new QVBoxLayout(&dialog);
        // Layout order gives the tab order: name, flag, list, date, memo, then the buttons.
        for (QWidget* w : std::initializer_list<QWidget*>{name, flag, list, date, memo, ok, cancel})
            layout->addWidget(w);
        list->addItems({"TRANSFER", "CASH"});
        // OK is the default button, so plain Qt would send Enter to it; the tests check where
        // Enter goes instead.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            ++okClicks;
            dialog.accept();
        });
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        // Installed last, after the children, layout and connections exist.
        DialogBehaviour::Install(&dialog, std::move(options));
    }
    void ShowActive() { ShowAndActivate(dialog); }
};

class DialogBehaviourTest : public ::testing::Test {
protected:
    // A scratch folder means a fresh ini file for each test.
    void SetUp() override { SetProgramFolders(LocateProgramFolders(scratch_.Path(), "")); }
    void TearDown() override {
        SetProgramFolders({});
        // A nonzero font size would carry into later tests.
        AppState.FontSize = 0;
    }
    ScratchDir scratch_;
};

}  // namespace

TEST_F(DialogBehaviourTest, EnterMovesOnAsTabDoes) {
    Editor e;
    e.ShowActive();
    e.name->setFocus();
    const struct {
        QWidget* from;
        QWidget* to;
    } steps[] = {{e.name, e.flag}, {e.flag, e.list}, {e.list, e.date}, {e.date, e.memo}};
    for (const auto& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A date edit may hand focus to an inner child, hence the ancestor check.
        EXPECT_TRUE(s.to->hasFocus() || s.to->isAncestorOf(QApplication::focusWidget()))
            << s.from->metaObject()->className() << " -> " << QApplication::focusWidget()->metaObject()->className();
    }
    // The memo takes its new line; a button is pressed.
    QTest::keyClick(e.memo, Qt::Key_Return);
    EXPECT_TRUE(e.memo->hasFocus());
    EXPECT_EQ(e.memo->toPlainText(), "\n");
    EXPECT_TRUE(e.dialog.isVisible());
    EXPECT_EQ(e.okClicks, 0);
    e.cancel->setFocus();
    // Enter on the focused cancel button rejects; the default OK is never clicked.
    QTest::keyClick(e.cancel, Qt::Key_Return);
    EXPECT_EQ(e.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(e.dialog.isVisible());
}

// Buttons that are not the default one (autoDefault off, as the prompts and
// editors make their "Mégsem" and extra buttons, and tool buttons): Qt lets
// Enter through to the default "OK" from them. Enter presses the focused one,
// in dialogs where Enter walks the controls and in those where it confirms.
TEST_F(DialogBehaviourTest, EnterPressesTheFocusedButtonNeverTheDefaultOne) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    // Both Enter modes and both Return and keypad Enter are tried, four runs in all, each with a
    // new Editor.
    for (const bool enterMovesFocus : {true, false}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(enterMovesFocus ? "walking" : "confirming") +
                         (k.key == Qt::Key_Enter ? " keypad" : ""));
            DialogBehaviour::Options options;
            options.EnterMovesFocus = enterMovesFocus;
            Editor e(options);
            e.cancel->setAutoDefault(false);
            auto* extra = new QPushButton(U("Új jelszó"), &e.dialog);
            extra->setAutoDefault(false);
            auto* picker = new QToolButton(&e.dialog);
            picker->setFocusPolicy(Qt::StrongFocus);
            e.dialog.layout()->addWidget(extra);
            e.dialog.layout()->addWidget(picker);
            int extraClicks = 0, pickerClicks = 0;
            QObject::connect(extra, &QPushButton::clicked, [&] { ++extraClicks; });
            QObject::connect(picker, &QToolButton::clicked, [&] { ++pickerClicks; });
            e.ShowActive();

            extra->setFocus();
            QTest::keyClick(extra, k.key, k.modifiers);
            picker->setFocus();
            QTest::keyClick(picker, k.key, k.modifiers);
            EXPECT_EQ(extraClicks, 1);
            EXPECT_EQ(pickerClicks, 1);
            // Each button took its own key press; neither reached OK, and the dialog is still
            // open.
            EXPECT_EQ(e.okClicks, 0);
            EXPECT_TRUE(e.dialog.isVisible());

            e.cancel->setFocus();
            QTest::keyClick(e.cancel, k.key, k.modifiers);
            EXPECT_EQ(e.okClicks, 0);
            EXPECT_EQ(e.dialog.result(), QDialog::Rejected);
            EXPECT_FALSE(e.dialog.isVisible());
        }
    }
}

TEST_F(DialogBehaviourTest, CtrlReturnAndCtrlKeypadEnterConfirm) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}};
    for (const auto& k : keys) {
        Editor e;
        e.ShowActive();
        e.name->setFocus();
        // Ctrl+Enter confirms from an edit control even though plain Enter there only moves focus.
        QTest::keyClick(e.name, k.key, k.modifiers);
        EXPECT_EQ(e.okClicks, 1);
        EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
    }
    // A window's own confirmation runs instead of the default button.
    int confirmed = 0;
    DialogBehaviour::Options options;
    // A Confirm option replaces the default button as what Ctrl+Enter triggers.
    options.Confirm = [&confirmed] { ++confirmed; };
    Editor own(options);
    own.ShowActive();
    own.date->setFocus();
    // Sent to the focus widget, which may be a child of the date edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(own.okClicks, 0);
}

TEST_F(DialogBehaviourTest, EscCancels) {
    Editor e;
    e.ShowActive();
    e.name->setFocus();
    QTest::keyClick(e.name, Qt::Key_Escape);
    EXPECT_EQ(e.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(e.dialog.isVisible());
}

TEST_F(DialogBehaviourTest, TheFocusedEditControlWearsTheFocusColour) {
    Editor e;
    e.ShowActive();
    // The palette colour is read before any control has focus.
    const QColor normal = e.dialog.palette().color(QPalette::Base);
    e.name->setFocus();
    EXPECT_EQ(e.name->palette().color(QPalette::Base), FocusColor);
    e.date->setFocus();
    EXPECT_EQ(e.name->palette().color(QPalette::Base), normal);
    EXPECT_EQ(e.date->palette().color(QPalette::Base), FocusColor);
    // A checkbox is not an edit control: the date edit loses the colour and the checkbox does not
    // gain it.
    e.flag->setFocus();  // not an edit control
    EXPECT_NE(e.date->palette().color(QPalette::Base), FocusColor);
    EXPECT_NE(e.flag->palette().color(QPalette::Base), FocusColor);
    e.list->setFocus();
    // A combo box shows the focus colour in its Button role, not in Base.
    EXPECT_EQ(e.list->palette().color(QPalette::Button), FocusColor);
}

TEST_F(DialogBehaviourTest, FontSizeAndPositionWhenShownAndClosed) {
    AppState.FontSize = 13;
    {
        Editor e;
        e.ShowActive();
        EXPECT_EQ(e.dialog.font().pointSize(), 13);
        // With no ini entry yet, the dialog opens at (10, 10).
        EXPECT_EQ(e.dialog.pos(), QPoint(10, 10));  // nothing remembered yet
        e.dialog.move(70, 80);
        // Closing stores the position, which is read back after the dialog is gone.
        e.dialog.reject();
    }
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("frm_Teszt_Szerkeszt", "Left", 0), 70);
    EXPECT_EQ(ini.ReadInteger("frm_Teszt_Szerkeszt", "Top", 0), 80);
    Editor again;
    again.ShowActive();
    // A new dialog with the same object name reopens where the last one was left.
    EXPECT_EQ(again.dialog.pos(), QPoint(70, 80));
}
