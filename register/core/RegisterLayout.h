#pragma once
// The register grid's columns (field names and titles, Windows-1250), their
// widths for a grid width, and which icon each year tab takes.
#include <functional>
#include <string>
#include <vector>

#include "GridColumn.h"

// The 14 columns in order; column 13 shows statusz_nev with the status
// workflow on, felhasznalo without it. A Share of 0: the column is as wide
// as its widest text (numbers, dates, the status: cut, "1 66…" or "Fizet…"
// would be misread). Otherwise the column's part of the room those leave,
// in proportion to the others'. The amount is aligned right.
std::vector<GridColumn> RegisterColumns(bool statusWorkflow);
// Index (from 0) of the column that follows the workflow.
constexpr int kStatusColumn = 12;
// Width of the direction icon column.
constexpr int kIconColumnWidth = 18;

// What a column asks of the grid: a column without a share gets need
// pixels; a column with a share gets its part of the rest, never less than
// need (its title).
struct ColumnRoom {
    int need = 0;
    int share = 0;
};

// Widths for a grid whose cells have available pixels. The columns without
// a share keep their need; the shared columns split what is left by their
// shares, a column whose part would be below its need keeps its need and
// the others split the remainder, and the pixels lost to rounding go to the
// first shared columns, so the widths fill the grid exactly. When even the
// needs do not fit, every column keeps its need and the grid scrolls.
std::vector<int> FitColumnWidths(const std::vector<ColumnRoom>& columns, int available);

// The distinct texts of rows 0..rows-1 with the most characters, at most
// limit of them: the widest of a column's texts is among them (digits are
// all as wide, and names differ little), found without measuring each row.
std::vector<std::string> LongestTexts(int rows, const std::function<std::string(int row)>& textOf, size_t limit = 64);

// The year strip's image list holds this many icons.
constexpr int kYearTabIconCount = 26;
// Icon (index into the full list) of tab tabIndex when the strip holds
// yearCount year tabs followed by "Összes"; -1 when the tab has none. With
// fewer than 25 years the first year keeps the first icon, the other years
// take the icons just before the last one, and "Összes" the last.
int YearTabIcon(int tabIndex, int yearCount);
