#pragma once
// Window positions remembered in the configuration file, in the section named
// after the window's object name (for example "frm_Szerkeszt"). Dialogs keep
// their position, list windows their position and size.
#include <QRect>

class QWidget;

// The desktop work area (the primary screen without panels).
QRect WorkArea();

// Left and Top (defaults 10, 10).
void LoadFormPosition(QWidget* window);
// A failure to write is ignored: losing a position is no reason to stop.
void SaveFormPosition(QWidget* window);
// Left, Top (defaults 10), Width, Height (defaults the current size), brought
// inside the work area (FormBounds.h).
void LoadFormBounds(QWidget* window);
// A failure to write reaches the caller.
void SaveFormBounds(QWidget* window);
