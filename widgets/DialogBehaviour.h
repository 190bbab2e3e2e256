#pragma once
// What every dialog and editor of the program shares: the edit control with
// the focus is painted FocusColor and gets its colour back when it loses the
// focus; Enter (Return or keypad Enter) moves the focus to the next control
// as Tab does (a multi-line edit keeps its new line); Enter on a focused
// push or tool button presses that button, in every dialog, whatever its
// default button; Ctrl+Return and Ctrl+keypad-Enter confirm; Esc cancels;
// when shown the dialog takes AppState.FontSize and its remembered position,
// which it saves again when it closes (section = its objectName).
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <functional>

class QDialog;
class QKeyEvent;
class QWidget;

class DialogBehaviour : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool RememberPosition = true;
        bool EnterMovesFocus = true;
        // What Ctrl+Enter does; empty: press the default button, or accept.
        std::function<void()> Confirm;
    };

    // Installs the behaviour on the dialog and every child it has now or
    // gets later; the behaviour lives as long as the dialog.
    static DialogBehaviour* Install(QDialog* dialog);
    static DialogBehaviour* Install(QDialog* dialog, Options options);

    // Confirms as Ctrl+Enter does.
    void Confirm();

    // The window takes AppState.FontSize (when one is set).
    static void ApplyFontSize(QWidget* window);

    // True for the controls that take the focus colour (line edits, text
    // edits, combo boxes, spin and date boxes).
    static bool IsEditControl(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogBehaviour(QDialog* dialog, Options options);
    void Watch(QObject* object);
    void Paint(QWidget* widget, bool focused);
    bool HandleKey(QWidget* widget, const QKeyEvent* event);
    void FocusNext(QWidget* from);
    QWidget* EditControlOf(QWidget* widget) const;

    QDialog* dialog_;
    Options options_;
    bool shown_ = false;
    QPointer<QWidget> painted_;  // the edit control wearing the focus colour
    QPalette paintedPalette_;    // its own palette, given back on focus out
};
