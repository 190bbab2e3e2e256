#pragma once
// Window positions remembered in the configuration file, in the section named
// after the window's object name (for example "frm_Szerkeszt"). Dialogs keep
// their position, list windows their position and size. Whatever the file
// says (a screen that was unplugged, a damaged value), a window is shown
// wholly inside the work area of a screen, and only such bounds are written.
#include <QRect>

class QWidget;

// The desktop work area (the primary screen without panels).
QRect WorkArea();
// The work area of the screen that holds the centre of bounds; the primary
// screen's when no screen does.
QRect WorkAreaFor(const QRect& bounds);
// bounds (outer position, inner size) moved and shrunk into WorkAreaFor.
QRect BoundsOnScreen(const QRect& bounds);
// The window's inner geometry (as geometry() and setGeometry() have it) moved
// and shrunk so that the window with its frame is inside WorkAreaFor.
QRect GeometryOnScreen(const QWidget* window, const QRect& geometry);

// Left and Top (defaults 10, 10), the window kept on screen with its size.
void LoadFormPosition(QWidget* window);
// A failure to write is ignored: losing a position is no reason to stop.
void SaveFormPosition(QWidget* window);
// Left, Top (defaults 10), Width, Height (defaults the current size), brought
// inside the work area (FormBounds.h).
void LoadFormBounds(QWidget* window);
// A failure to write reaches the caller.
void SaveFormBounds(QWidget* window);
