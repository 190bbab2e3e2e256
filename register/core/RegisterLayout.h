#pragma once
// The register grid's columns (field names and titles, Windows-1250), their
// widths for a grid width, and which icon each year tab takes.
#include <string>
#include <vector>

struct RegisterColumn {
    std::string fieldName;
    std::string title;
};

// The 14 columns in order; column 13 shows statusz_nev with the status
// workflow on, felhasznalo without it.
std::vector<RegisterColumn> RegisterColumns(bool statusWorkflow);
// Index (from 0) of the column that follows the workflow.
constexpr int kStatusColumn = 12;
// Width of the direction icon column.
constexpr int kIconColumnWidth = 18;

// The icon column is 18 pixels; the others share gridWidth - 36 by fixed
// fractions, each truncated to whole pixels.
std::vector<int> RegisterColumnWidths(int gridWidth);

// The year strip's image list holds this many icons.
constexpr int kYearTabIconCount = 26;
// Icon (index into the full list) of tab tabIndex when the strip holds
// yearCount year tabs followed by "Összes"; -1 when the tab has none. With
// fewer than 25 years the first year keeps the first icon, the other years
// take the icons just before the last one, and "Összes" the last.
int YearTabIcon(int tabIndex, int yearCount);
