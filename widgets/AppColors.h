#pragma once
// The program's fixed colours.
#include <QColor>

// Marks the grid column a list is sorted by.
inline const QColor SortColumnColor{0xFF, 0xFF, 0xB9};
// The edit control that has the focus in dialogs and editors.
inline const QColor FocusColor{0xA6, 0xCA, 0xF0};
// Entry status colours: status 2, status 3, overdue and unpaid.
inline const QColor Status2Color{0xC1, 0xFF, 0xE0};
inline const QColor Status3Color{0xC4, 0xE0, 0xFF};
inline const QColor OverdueColor{0xFF, 0xDD, 0xDD};
// Background of hint windows.
inline const QColor HintColor{0xFF, 0xDA, 0xB5};
