#pragma once
// One column of a grid as a window declares it: the dataset field it shows,
// its title, how it takes its width and how its text is aligned. Qt-free, so
// that printing and the exports read the same description the grid shows.
// Texts are Windows-1250.
#include <string>
#include <vector>

enum class ColumnAlignment { Left, Right, Center };

struct GridColumn {
    std::string FieldName;
    std::string Title;
    // The column's part of the width left for shared columns; 0 for a column
    // of fixed width (Width) or, in the register, one as wide as its widest
    // text. A list window's shares are percents (GridColumnWidths), the
    // register's proportions (FitColumnWidths).
    int Share = 0;
    // Width in pixels of a fixed column.
    int Width = 0;
    // Vertically the text is always centred.
    ColumnAlignment Alignment = ColumnAlignment::Left;
};

// Widths of the columns for a grid of gridWidth pixels: fixed columns keep
// their Width; every shared column gets Share percent of what is left after
// reserve pixels and the fixed columns, fractions dropped, never below 0.
// (Clients: shares 30/30/20/20 with reserve 40 give 30 % of width - 40 each;
// payment methods: one share of 100 and four fixed 80-pixel columns with
// reserve 44 give the first column width - 364.)
std::vector<int> GridColumnWidths(const std::vector<GridColumn>& columns, int gridWidth, int reserve);
