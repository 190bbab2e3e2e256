/*
 * Lets a command go on only when the right is held, otherwise reports the refusal.
 */
#include "Rights.h"

#include "CodePage.h"
#include "MessageBoxes.h"

bool RequireRight(bool right, QWidget* owner) {
    if (right) return true;
    ShowError(Utf8ToCp1250("Nincs jogosultság a művelethez."), owner);
    return false;
}
