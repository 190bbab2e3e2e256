#pragma once
// One column of a list grid as a window declares it: the dataset field it
// shows, its title, how it takes its width and how its text is aligned.
// Texts are Windows-1250.
#include <Qt>
#include <string>
#include <vector>

struct GridColumn {
    std::string FieldName;
    std::string Title;
    // Percent of the width left for shared columns (see GridColumnWidths);
    // 0 for a column of fixed width.
    int Share = 0;
    // Width in pixels of a fixed column.
    int Width = 0;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Widths of the columns for a grid of gridWidth pixels: fixed columns keep
// their Width; every shared column gets Share percent of what is left after
// reserve pixels and the fixed columns, fractions dropped, never below 0.
// (Clients: shares 30/30/20/20 with reserve 40 give 30 % of width - 40 each;
// payment methods: one share of 100 and four fixed 80-pixel columns with
// reserve 44 give the first column width - 364.)
std::vector<int> GridColumnWidths(const std::vector<GridColumn>& columns, int gridWidth, int reserve);
