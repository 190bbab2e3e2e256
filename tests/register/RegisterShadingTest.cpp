/*
 * Checks two pure colour choices. RegisterCellShade takes selection, sort-column flag, status, due
 * date and today. TotalsRowShade takes a status alone. A fixed "today" makes the due-date
 * comparisons repeatable.
 */
#include <gtest/gtest.h>

#include "RegisterShading.h"

namespace {

// Today includes a time of day, 14:30, which shows that due dates are compared by calendar day
// rather than by instant.
const TDateTime kToday = EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 0);

// A date-only Variant, midnight of the given day.
Variant Day(int y, int m, int d) { return Variant::FromDateTime(EncodeDate(y, m, d)); }

TEST(RegisterShadingTest, CellColourByStatusAndDueDate) {
    struct Case {
        const char* name;
        Variant statusz;
        Variant due;
        CellShade expected;
    };
    const Variant yesterday = Day(2024, 3, 14);
    const Variant today = Day(2024, 3, 15);
    const Variant tomorrow = Day(2024, 3, 16);
    // In these cases statuses 1 and 2 due before today, or missing a due date, are overdue. Status
    // 3 always gets its own shade. Due today, status 1 gets Window and status 2 gets Status2. A
    // NULL status behaves as 0.
    const Case cases[] = {
        {"status 1 due yesterday", 1, yesterday, CellShade::Overdue},
        {"status 2 due yesterday", 2, yesterday, CellShade::Overdue},
        {"status 3 due yesterday", 3, yesterday, CellShade::Status3},
        {"status 1 due today", 1, today, CellShade::Window},
        {"status 2 due today", 2, today, CellShade::Status2},
        {"status 2 due tomorrow", 2, tomorrow, CellShade::Status2},
        {"status 1 without due date", 1, Variant(), CellShade::Overdue},
        {"status 3 without due date", 3, Variant(), CellShade::Status3},
        {"NULL status counts as 0, past due", Variant(), yesterday, CellShade::Overdue},
        {"NULL status, not due", Variant(), tomorrow, CellShade::Keep},
        {"status 0 (deleted), not due", 0, tomorrow, CellShade::Keep},
        {"unknown status 7 keeps the column colour", 7, yesterday, CellShade::Keep},
        {"due date with a time of day, today", 1, Variant::FromDateTime(EncodeDate(2024, 3, 15) + 0.9),
         CellShade::Window},
    };
    // Neither selected nor in the sort column, so the status and due date alone decide.
    for (const Case& c : cases)
        EXPECT_EQ(RegisterCellShade(false, false, c.statusz, c.due, kToday), c.expected) << c.name;
}

TEST(RegisterShadingTest, SelectedRowAndSortColumnKeepTheirColours) {
    const Variant yesterday = Day(2024, 3, 14);
    // A selected row or the sort column gives Keep whatever the status and due date.
    EXPECT_EQ(RegisterCellShade(true, false, 1, yesterday, kToday), CellShade::Keep);
    EXPECT_EQ(RegisterCellShade(false, true, 1, yesterday, kToday), CellShade::Keep);
    EXPECT_EQ(RegisterCellShade(false, true, 3, yesterday, kToday), CellShade::Keep);
    EXPECT_EQ(RegisterCellShade(true, true, 2, Variant(), kToday), CellShade::Keep);
}

TEST(RegisterShadingTest, TotalsRowsByStatusOnly) {
    // Totals rows ignore due dates; a NULL or non-numeric status keeps the column colour.
    EXPECT_EQ(TotalsRowShade(1), CellShade::Window);
    EXPECT_EQ(TotalsRowShade(2), CellShade::Status2);
    EXPECT_EQ(TotalsRowShade(3), CellShade::Status3);
    EXPECT_EQ(TotalsRowShade(Variant()), CellShade::Keep);
    EXPECT_EQ(TotalsRowShade(Variant("x")), CellShade::Keep);
}

}  // namespace
