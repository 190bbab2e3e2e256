#include <gtest/gtest.h>

#include "CodePage.h"
#include "RegisterLayout.h"

namespace {

TEST(RegisterLayoutTest, ColumnsInOrderWithTheWorkflowColumn) {
    const auto on = RegisterColumns(true);
    const auto off = RegisterColumns(false);
    ASSERT_EQ(on.size(), 14u);
    const char* fields[] = {"irany",      "iktatoaz", "targy",   "datum",       "ugyintezo_nev",
                            "ugyfel_nev", "szamlaszam", "dat_telj", "dat_fizhat", "penznem",
                            "szamlaertek", "csoport_nev", "statusz_nev", "fiztip_nev"};
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(on[i].fieldName, fields[i]);
    EXPECT_EQ(on[0].title, "?");
    EXPECT_EQ(on[8].title, Utf8ToCp1250("Fiz.határidő"));
    EXPECT_EQ(on[kStatusColumn].title, Utf8ToCp1250("Státusz"));
    EXPECT_EQ(off[kStatusColumn].fieldName, "felhasznalo");
    EXPECT_EQ(off[kStatusColumn].title, Utf8ToCp1250("Felhasználó"));
}

TEST(RegisterLayoutTest, WidthsAreTruncatedSharesOfTheRoomLeft) {
    const auto widths = RegisterColumnWidths(1036);  // 1000 pixels to share
    const std::vector<int> expected{18, 100, 120, 80, 90, 120, 80, 70, 70, 50, 50, 70, 50, 50};
    EXPECT_EQ(widths, expected);
    const auto narrow = RegisterColumnWidths(135);  // 99 pixels: 9.9 -> 9, 11.88 -> 11
    EXPECT_EQ(narrow[1], 9);
    EXPECT_EQ(narrow[2], 11);
    EXPECT_EQ(narrow[13], 4);
    EXPECT_EQ(RegisterColumnWidths(36)[5], 0);
}

TEST(RegisterLayoutTest, YearTabIcons) {
    // Three years: first icon, the icons just before the last, the last for "Összes".
    EXPECT_EQ(YearTabIcon(0, 3), 0);
    EXPECT_EQ(YearTabIcon(1, 3), 23);
    EXPECT_EQ(YearTabIcon(2, 3), 24);
    EXPECT_EQ(YearTabIcon(3, 3), 25);
    EXPECT_EQ(YearTabIcon(4, 3), -1);
    // No entries: only "Összes", which takes the first of the two icons left.
    EXPECT_EQ(YearTabIcon(0, 0), 0);
    // 25 years and more: nothing removed, one icon per tab while they last.
    EXPECT_EQ(YearTabIcon(24, 25), 24);
    EXPECT_EQ(YearTabIcon(25, 25), 25);
    EXPECT_EQ(YearTabIcon(25, 30), 25);
    EXPECT_EQ(YearTabIcon(26, 30), -1);
    // 24 years: one icon removed (the second).
    EXPECT_EQ(YearTabIcon(1, 24), 2);
    EXPECT_EQ(YearTabIcon(24, 24), 25);
}

}  // namespace
