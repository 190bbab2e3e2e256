#pragma once
// Opening an entry's attachment from the register ("Megnéz").
#include <string>

class QWidget;

// Copies the stored file into the store's tmp folder under the attached
// file's own name (replacing an older copy) and opens that copy with the
// desktop's opener, never by running it, so the stored file stays untouched; fetches the stored file from
// FTP first when that is on. Shows "Nincs melléklet létrehozva" without an
// attachment and "Nem létező állomány" when the stored file is missing.
// A copy the desktop cannot take is told as well. Texts are program texts
// (Windows-1250). Returns true when the copy was handed to the desktop.
bool ViewAttachment(const std::string& stored, const std::string& ownName, QWidget* owner = nullptr);
