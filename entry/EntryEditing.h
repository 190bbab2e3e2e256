#pragma once
// The entry editor's entry points for the main window's "Új" and
// "Szerkeszt". Both work on the shared connection; server errors outside the
// editor window (loading the entry, the questions) reach the caller.
#include <functional>

class QWidget;

// entryId: -1 for a new entry, else the iktato to edit. directionTab: for a
// new entry the register's direction tab (0 "Bejövő", 1 "Kimenő", 2
// "Összes", which asks); -1 for an edit. Returns the entry's iktato after
// OK, -1 otherwise (a cancelled question creates nothing).
int EditEntry(int entryId, int directionTab, QWidget* parent = nullptr);

// "Új": EditEntry(-1, directionTab) again and again until it returns -1;
// afterEach gets every result (the saved id, and the final -1) so the caller
// re-reads the register and the totals and positions on the id. Returns the
// number of entries saved.
int NewEntries(int directionTab, const std::function<void(int id)>& afterEach, QWidget* parent = nullptr);
