/*
 * Adds up the fixed columns' widths, then gives each shared column its Share percent of what is
 * left after reserve, dropping fractions by integer division.
 */
#include "GridColumn.h"

#include <algorithm>

std::vector<int> GridColumnWidths(const std::vector<GridColumn>& columns, int gridWidth, int reserve) {
    int fixed = 0;
    for (const GridColumn& c : columns)
        if (c.Share <= 0) fixed += c.Width;
    const int shared = std::max(0, gridWidth - reserve - fixed);
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (const GridColumn& c : columns) widths.push_back(c.Share > 0 ? shared * c.Share / 100 : c.Width);
    return widths;
}
