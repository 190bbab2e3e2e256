#pragma once
// "Új" and "Szerkeszt" of the main window: the entry editor on a new entry
// (again and again until it is cancelled) or on the entry under the cursor
// (also by a double click on a register row), each gated by its right and
// followed by a re-read of the register and the totals; "Megnéz" opens the
// attachment of the entry under the cursor.
class QAction;
class QWidget;
class RegisterView;

struct EntryActions {
    QAction* aUj = nullptr;         // "Új", Insert (canins)
    QAction* aSzerkeszt = nullptr;  // "Szerkeszt", F2 (canedit)
    QAction* aMegnez = nullptr;     // "Megnéz", Ctrl+M: the entry's attachment
};

EntryActions CreateEntryActions(RegisterView& view, QWidget* owner);
