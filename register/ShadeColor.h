#pragma once
// The colour of a register or totals cell's shade: the status colours, the
// overdue colour, the window's own; an invalid colour for Keep (the cell
// keeps what it would have anyway).
#include <QColor>
#include <QPalette>

#include "RegisterShading.h"

QColor ShadeColor(CellShade shade, const QPalette& palette);
