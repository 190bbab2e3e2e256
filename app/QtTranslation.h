#pragma once
// Qt's own texts (the file dialog's "Look in", "Cancel", a text field's
// context menu "Undo", "Paste") follow Qt's translation, not the program's
// texts. The program is Hungarian on every machine, whatever LANG says, so
// Qt's Hungarian translation is loaded at start-up.

// Installs Qt's Hungarian translation of its base texts; false when the
// translation is not installed (Qt's texts then stay English).
bool InstallQtTranslation();
