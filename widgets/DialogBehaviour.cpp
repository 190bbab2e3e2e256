/*
 * An event filter owned by the dialog, installed on the dialog and on every widget under it,
 * including ones added later through ChildAdded. Focus events go through EditControlOf to Paint,
 * which keeps at most one control in the focus colour and keeps its saved palette to give back.
 * Key presses go to HandleKey, which presses buttons, confirms or moves the focus. The first Show
 * applies the font size and remembered position, and finished saves the position again.
 */
#include "DialogBehaviour.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "AppColors.h"
#include "AppState.h"
#include "FormPosition.h"

DialogBehaviour* DialogBehaviour::Install(QDialog* dialog) { return Install(dialog, Options()); }

DialogBehaviour* DialogBehaviour::Install(QDialog* dialog, Options options) {
    // The behaviour is parented to the dialog, so the caller never deletes the returned pointer.
    return new DialogBehaviour(dialog, std::move(options));
}

DialogBehaviour::DialogBehaviour(QDialog* dialog, Options options)
    : QObject(dialog), dialog_(dialog), options_(std::move(options)) {
    Watch(dialog_);
    // finished is emitted on accept and reject alike, so the position is saved however the dialog
    // closes.
    if (options_.RememberPosition) connect(dialog_, &QDialog::finished, this, [this] { SaveFormPosition(dialog_); });
}

void DialogBehaviour::Watch(QObject* object) {
    object->installEventFilter(this);
    // Recursion covers the widget tree as it is now; children added later are caught in
    // eventFilter.
    for (QObject* child : object->children())
        if (child->isWidgetType()) Watch(child);
}

void DialogBehaviour::ApplyFontSize(QWidget* window) {
    if (AppState.FontSize <= 0) return;
    QFont font = window->font();
    font.setPointSize(AppState.FontSize);
    window->setFont(font);
}

bool DialogBehaviour::IsEditControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

QWidget* DialogBehaviour::EditControlOf(QWidget* widget) const {
    // The line edit inside a combo or date box: the whole box is painted.
    QWidget* found = nullptr;
    // The outermost edit control below the dialog wins: for the line edit inside a combo box,
    // found is first the line edit, then the combo box.
    for (QWidget* w = widget; w && w != dialog_; w = w->parentWidget())
        if (IsEditControl(w)) found = w;
    return found;
}

void DialogBehaviour::Paint(QWidget* widget, bool focused) {
    // The painted control gets its palette back whenever any control gains the focus, or when the
    // painted one itself loses it; a focus-out elsewhere leaves the colour alone.
    if (painted_ && (focused || painted_ == widget)) {
        painted_->setPalette(paintedPalette_);
        painted_ = nullptr;
    }
    if (!focused || !widget) return;
    painted_ = widget;
    paintedPalette_ = widget->palette();
    QPalette p = paintedPalette_;
    p.setColor(QPalette::Base, FocusColor);
    if (qobject_cast<QComboBox*>(widget)) p.setColor(QPalette::Button, FocusColor);
    widget->setPalette(p);
}

void DialogBehaviour::Confirm() {
    if (options_.Confirm) {
        options_.Confirm();
        return;
    }
    // Without a Confirm callback, the first enabled, visible default button takes the focus and is
    // clicked; with none, the dialog is accepted directly.
    for (QPushButton* button : dialog_->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isEnabled() && button->isVisible()) {
            button->setFocus(Qt::OtherFocusReason);
            button->click();
            return;
        }
    }
    dialog_->accept();
}

void DialogBehaviour::FocusNext(QWidget* from) {
    // Tab's way through the focus chain, staying inside the dialog.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != dialog_) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        // Disabled, hidden and focus-proxied widgets are skipped; the loop stops on coming back to
        // from, so it makes at most one round of the chain.
        if (!w->isEnabled() || !w->isVisibleTo(dialog_) || w->focusProxy()) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

bool DialogBehaviour::HandleKey(QWidget* widget, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // A drop-down list or calendar popup takes its own Enter.
    if (widget->window() != dialog_) return false;
    // The keypad modifier is masked out so that keypad Enter and Return act the same, with or
    // without Ctrl.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        Confirm();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    // Enter presses the focused button itself. Left to Qt, a button that is
    // not the default one lets Enter through to the default one, so Enter on
    // "Mégsem" would confirm.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        // Both button kinds derive from QAbstractButton; Enter is consumed even when the button is
        // disabled.
        auto* button = static_cast<QAbstractButton*>(widget);
        if (button->isEnabled()) button->click();
        return true;
    }
    if (!options_.EnterMovesFocus) return false;
    // A multi-line edit takes a new line.
    if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) return false;
    FocusNext(widget);
    return true;
}

bool DialogBehaviour::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) Watch(child);
            break;
        }
        case QEvent::Show:
            // Only the first show applies the font and position, so later shows keep where the
            // user moved the dialog.
            if (watched == dialog_ && !shown_) {
                shown_ = true;
                ApplyFontSize(dialog_);
                if (options_.RememberPosition) LoadFormPosition(dialog_);
            }
            break;
        case QEvent::FocusIn:
            if (QWidget* edit = EditControlOf(static_cast<QWidget*>(watched))) Paint(edit, true);
            break;
        case QEvent::FocusOut:
            if (QWidget* edit = EditControlOf(static_cast<QWidget*>(watched)))
                if (!edit->hasFocus()) Paint(edit, false);
            break;
        case QEvent::KeyPress:
            // Only the control the key was meant for: a key its control ignored
            // travels on to the containers, which take no focus.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->focusPolicy() != Qt::NoFocus &&
                HandleKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
