/*
 * Clamps the horizontal and the vertical axis separately with ClampAxis, which adjusts start and
 * size in place against the area's start and size.
 */
#include "FormBounds.h"

#include <algorithm>

namespace {

void ClampAxis(int& start, int& size, int areaStart, int areaSize) {
    // Computed in long long so that start plus size cannot overflow int.
    const long long edge = static_cast<long long>(areaStart) + areaSize;
    if (size > areaSize) size = areaSize;
    if (size < 0) size = 0;
    if (start > edge) start = areaStart;
    // Area 0 wide 1000, start 900, size 300: start becomes 700.
    if (static_cast<long long>(start) + size > edge) start = static_cast<int>(edge - size);
    start = std::max(start, areaStart);
}

}  // namespace

FormBounds ClampFormBounds(FormBounds bounds, const FormBounds& area) {
    ClampAxis(bounds.Left, bounds.Width, area.Left, area.Width);
    ClampAxis(bounds.Top, bounds.Height, area.Top, area.Height);
    return bounds;
}
