#include <gtest/gtest.h>

#include "CodePage.h"
#include "RegisterLayout.h"

namespace {

TEST(RegisterLayoutTest, ColumnsInOrderWithTheWorkflowColumn) {
    const auto on = RegisterColumns(true);
    const auto off = RegisterColumns(false);
    ASSERT_EQ(on.size(), 14u);
    const char* fields[] = {"irany",       "iktatoaz",    "targy",       "datum",      "ugyintezo_nev",
                            "ugyfel_nev",  "szamlaszam",  "dat_telj",    "dat_fizhat", "penznem",
                            "szamlaertek", "csoport_nev", "statusz_nev", "fiztip_nev"};
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(on[i].FieldName, fields[i]);
    EXPECT_EQ(on[0].Title, "?");
    EXPECT_EQ(on[8].Title, Utf8ToCp1250("Fiz.határidő"));
    EXPECT_EQ(on[kStatusColumn].Title, Utf8ToCp1250("Státusz"));
    EXPECT_EQ(off[kStatusColumn].FieldName, "felhasznalo");
    EXPECT_EQ(off[kStatusColumn].Title, Utf8ToCp1250("Felhasználó"));
}

// The register's columns as a 9-point grid measures them: the short columns
// need their widest text ("2026.12.31.", "1 234 567,89", "Fizethető") or
// their title; the long texts need their titles.
std::vector<ColumnRoom> RegisterRooms() {
    const int needs[] = {18, 96, 40, 82, 62, 50, 110, 78, 90, 64, 104, 55, 76, 58};
    std::vector<ColumnRoom> rooms;
    const auto columns = RegisterColumns(true);
    for (size_t i = 0; i < columns.size(); ++i) rooms.push_back({needs[i], columns[i].Share});
    return rooms;
}

TEST(RegisterLayoutTest, ShortColumnsKeepTheirNeedAndLongTextsShareTheRest) {
    const auto columns = RegisterColumns(true);
    // Numbers, dates, the currency, the amount and the status are shown
    // whole; the subject, the clerk, the partner, the group and the payment
    // method give way.
    for (const char* field : {"irany", "iktatoaz", "datum", "szamlaszam", "dat_telj", "dat_fizhat", "penznem",
                              "szamlaertek", "statusz_nev"})
        for (const auto& c : columns) {
            if (c.FieldName == field) {
                EXPECT_EQ(c.Share, 0) << field;
            }
        }
    for (const char* field : {"targy", "ugyintezo_nev", "ugyfel_nev", "csoport_nev", "fiztip_nev"})
        for (const auto& c : columns) {
            if (c.FieldName == field) {
                EXPECT_GT(c.Share, 0) << field;
            }
        }
    EXPECT_GT(RegisterColumns(false)[kStatusColumn].Share, 0) << "the user's name is a long text";

    // Grids of the usual screens, less the totals panel, the frame and the
    // scroll bar. The short columns take 718 pixels, all needs 983.
    const auto rooms = RegisterRooms();
    int allNeeds = 0;
    for (const auto& r : rooms) allNeeds += r.need;
    const struct {
        int available;
        std::vector<int> expected;
    } cases[] = {
        // 1280: 260 left, too little for the titles of the long texts: every column keeps
        // its need and the grid scrolls sideways rather than cut a number.
        {978, {18, 96, 40, 82, 62, 50, 110, 78, 90, 64, 104, 55, 76, 58}},
        // 1366: 346 left; the clerk, the group and the payment method keep their titles,
        // the subject and the partner split the 171 left 34:26, the rounding pixel to the
        // subject.
        {1064, {18, 96, 97, 82, 62, 74, 110, 78, 90, 64, 104, 55, 76, 58}},
        // 1920: 900 left, split 34:16:26:12:10; the rounding pixels to the first ones.
        {1618, {18, 96, 313, 82, 147, 239, 110, 78, 90, 64, 104, 110, 76, 91}},
    };
    for (const auto& c : cases) {
        const auto widths = FitColumnWidths(rooms, c.available);
        EXPECT_EQ(widths, c.expected) << "grid of " << c.available;
        int sum = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            sum += widths[i];
            EXPECT_GE(widths[i], rooms[i].need) << "column " << i << " cut at " << c.available;
        }
        if (c.available >= allNeeds) {
            EXPECT_EQ(sum, c.available) << "the grid is filled";
        }
    }
}

TEST(RegisterLayoutTest, ColumnsBelowTheirNeedKeepItAndTheOthersShareTheRemainder) {
    const struct {
        std::vector<ColumnRoom> rooms;
        int available;
        std::vector<int> expected;
    } cases[] = {
        // 100 to share 1:1, but the first needs 70: it keeps 70, the second takes 30.
        {{{70, 1}, {10, 1}}, 100, {70, 30}},
        // Shares 3:1 of 200; the second needs 60 > 50: it keeps 60, the first takes 140.
        {{{10, 3}, {60, 1}}, 200, {140, 60}},
        // The fixed column alone is wider than the grid: everything keeps its need.
        {{{300, 0}, {20, 1}}, 250, {300, 20}},
        // Nothing to share with a need of 0: no negative widths.
        {{{300, 0}, {0, 1}}, 250, {300, 0}},
        // Rounding: 100 by 1:1:1 is 33 each and one pixel more for the first.
        {{{0, 1}, {0, 1}, {0, 1}}, 100, {34, 33, 33}},
        // Only fixed columns.
        {{{18, 0}, {80, 0}}, 500, {18, 80}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitColumnWidths(c.rooms, c.available), c.expected) << c.available;
}

TEST(RegisterLayoutTest, LongestTextsAreTheDistinctTextsWithTheMostCharacters) {
    const std::vector<std::string> rows{"1,00", "123 456,00", "5,00", "123 456,00", "99 999,99", "-7 000,00", ""};
    const auto textOf = [&](int row) { return rows[static_cast<size_t>(row)]; };
    EXPECT_EQ(LongestTexts(static_cast<int>(rows.size()), textOf, 3),
              (std::vector<std::string>{"123 456,00", "-7 000,00", "99 999,99"}));
    EXPECT_EQ(LongestTexts(static_cast<int>(rows.size()), textOf).size(), 6u) << "the limit only cuts";
    EXPECT_TRUE(LongestTexts(0, textOf).empty());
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
