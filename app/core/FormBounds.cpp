/*
 * Clamps each axis with one shared rule, left and width against right, then top and height against
 * bottom.
 */
#include "FormBounds.h"

namespace {

void ClampAxis(int& start, int& size, int edge) {
    if (start > edge) start = 0;
    // Example with edge 1024: start 900 and size 300 move to start 724; size 1200 becomes start 0,
    // size 1024.
    if (start + size > edge) {
        if (size < edge) {
            start = edge - size;
        } else {
            start = 0;
            size = edge;
        }
    }
}

}  // namespace

FormBounds ClampFormBounds(FormBounds bounds, int right, int bottom) {
    ClampAxis(bounds.Left, bounds.Width, right);
    ClampAxis(bounds.Top, bounds.Height, bottom);
    return bounds;
}
