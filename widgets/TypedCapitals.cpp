/*
 * Filters key presses of one line edit: when the rule returns another Windows-1250 character for a
 * typed one, that character is inserted and the key swallowed.
 */
#include "TypedCapitals.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "UiText.h"

TypedCapitals::TypedCapitals(QLineEdit* edit, Rule rule) : QObject(edit), edit_(edit), rule_(std::move(rule)) {
    edit_->installEventFilter(this);
}

// The edit is the parent, so the filter is deleted with it.
void TypedCapitals::Install(QLineEdit* edit, Rule rule) { new TypedCapitals(edit, std::move(rule)); }

bool TypedCapitals::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress || edit_->isReadOnly()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcut chords pass through untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->text().size() != 1 || !key->text().at(0).isPrint()) return false;
    const std::string typed = FromUi(key->text());
    if (typed.size() != 1) return false;
    // Typing over a selection starts where the selection starts.
    const int caret = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    const char wanted = rule_(FromUi(edit_->text()), caret, typed[0]);
    // Unchanged characters go the edit's normal way; insert replaces any selection.
    if (wanted == typed[0]) return false;
    edit_->insert(ToUi(std::string(1, wanted)));
    return true;
}
