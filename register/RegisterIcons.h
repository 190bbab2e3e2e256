#pragma once
// The register's small pictures, drawn once in code so that they stay crisp
// and need no image files: direction icons (incoming, outgoing, all), the
// warning sign of the warning strip, and the 26 icons of the year strip.
#include <QIcon>
#include <QPixmap>

namespace RegisterIcons {
QPixmap Incoming();  // 16 x 16, arrow pointing into a tray
QPixmap Outgoing();  // 16 x 16, arrow pointing out of a tray
QPixmap AllDirections();
QPixmap Warning();  // 16 x 16 triangle with an exclamation mark
// Icon i (0..25) of the year strip: the first for the newest year, the last
// for "Összes", shades of a calendar leaf in between.
QIcon YearTab(int index);
}  // namespace RegisterIcons
