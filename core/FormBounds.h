#pragma once
// Remembered window bounds brought back inside the desktop work area. Areas
// and bounds are left, top, width and height; the right and bottom edges are
// exclusive (left + width), as the platform reports them.
struct FormBounds {
    int Left = 10;
    int Top = 10;
    int Width = 0;
    int Height = 0;
    bool operator==(const FormBounds&) const = default;
};

// Per axis: a window larger than the area takes the whole area; a start
// beyond the far edge goes back to the area's start; a window reaching past
// the far edge moves back to end there; a start before the area's start (a
// screen that is gone, a damaged file) moves forward to it. So a window is
// always wholly inside the area, and one that fits keeps its size.
FormBounds ClampFormBounds(FormBounds bounds, const FormBounds& area);
