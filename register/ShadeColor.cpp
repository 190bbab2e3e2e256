/*
 * Turns a cell shade into the colour to paint: the palette's base colour, a fixed application
 * colour, or nothing.
 */
#include "ShadeColor.h"

#include "AppColors.h"

QColor ShadeColor(CellShade shade, const QPalette& palette) {
    switch (shade) {
        case CellShade::Window:
            return palette.color(QPalette::Base);
        case CellShade::Status2:
            return Status2Color;
        case CellShade::Status3:
            return Status3Color;
        case CellShade::Overdue:
            return OverdueColor;
        case CellShade::Keep:
            break;
    }
    // Keep reaches here and gets an invalid QColor, so a caller can test isValid and fall back to
    // its own fill.
    return {};
}
