#pragma once
// The one way a command tests a right of the signed-in user (AppState's
// flags): commands stay visible and enabled, and the right is tested when
// the command runs.
class QWidget;

// True when right is held; otherwise shows the error box "Nincs jogosultság
// a művelethez." and returns false, and the command does nothing else.
bool RequireRight(bool right, QWidget* owner = nullptr);
