#pragma once
// Remembered window bounds brought back inside the desktop work area, whose
// right and bottom edges are right and bottom (exclusive, like left + width).
struct FormBounds {
    int Left = 10;
    int Top = 10;
    int Width = 0;
    int Height = 0;
    bool operator==(const FormBounds&) const = default;
};

// A left beyond the right edge becomes 0; a window reaching past the right
// edge moves left to end there when it is narrower than the edge's position,
// otherwise it starts at 0 and is as wide as that. Likewise vertically.
FormBounds ClampFormBounds(FormBounds bounds, int right, int bottom);
