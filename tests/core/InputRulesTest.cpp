/*
 * Pins down the input rules of several small helpers by feeding them fixed inputs and comparing
 * the results with written expectations: ReadWholeNumber and WholeNumberAcceptsChar for
 * whole-number fields, PresetPeriod for date-range presets worked out from a fixed "today", and
 * SplitOptions for option lists. Most tests are tables of cases walked in a loop, with the input
 * added to the failure message so a failing row can be found. The tests share no state and may run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodePage.h"
#include "OptionList.h"
#include "PeriodPresets.h"
#include "WholeNumberInput.h"

// The table fixes several rules. A comma decimal part is whole only when all its digits are zero
// ("12,0" and "7," are whole, "2,5" is not). A dot is never whole. Spaces between digits are
// dropped, so "1 234" gives 1234. Text with no digits, such as "", "abc" or "-", reads as a whole
// zero.
TEST(WholeNumberInput, ReadsWholeNumbersAndRefusesFractions) {
    struct Case {
        const char* text;
        bool whole;
        int value;
    };
    const Case cases[] = {
        {"", true, 0},       {"   ", true, 0},   {"-5", true, -5},    {"1 234", true, 1234}, {"2,5", false, 0},
        {"-0,25", false, 0}, {"12,0", true, 12}, {"-3,00", true, -3}, {"0", true, 0},        {"1.5", false, 0},
        {"abc", true, 0},    {"-", true, 0},     {"42", true, 42},    {"7,", true, 7},
    };
    for (const Case& c : cases) {
        const WholeNumberReading r = ReadWholeNumber(c.text);
        EXPECT_EQ(r.Whole, c.whole) << '"' << c.text << '"';
        // Value is checked only for whole readings, so the test makes no claim about it for a
        // refused fraction.
        if (c.whole) {
            EXPECT_EQ(r.Value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(WholeNumberInput, OnlyDigitsMinusAndCommaMayBeTyped) {
    // Space and dot are refused at the keystroke even though ReadWholeNumber tolerates spaces, so
    // the two functions are checked separately.
    for (char c : std::string("0123456789-,")) EXPECT_TRUE(WholeNumberAcceptsChar(c)) << c;
    for (char c : std::string(".a +e/")) EXPECT_FALSE(WholeNumberAcceptsChar(c)) << c;
}

namespace {

std::string Iso(TDateTime value) { return DateToIso(value) + (value != static_cast<long>(value) ? "+" : ""); }

}  // namespace

TEST(PeriodPresets, FromAFixedToday) {
    struct Case {
        PeriodPreset preset;
        TDateTime today;
        const char* start;
        const char* end;  // "+" marks an end at 23:59:59.999
    };
    // A Wednesday afternoon. Its 15:30 must not leak into any start, which is why no expected
    // start carries "+". Only Today also ends without one.
    const TDateTime wed = EncodeDate(2024, 3, 13) + EncodeTime(15, 30, 0);
    const Case cases[] = {
        {PeriodPreset::Today, wed, "2024-03-13", "2024-03-13"},
        {PeriodPreset::ThisWeek, wed, "2024-03-11", "2024-03-17+"},
        {PeriodPreset::ThisMonth, wed, "2024-03-01", "2024-03-31+"},
        {PeriodPreset::LastMonth, wed, "2024-02-01", "2024-02-29+"},
        {PeriodPreset::ThisYear, wed, "2024-01-01", "2024-12-31+"},
        // 31 March: last month is February, whatever its length.
        {PeriodPreset::LastMonth, EncodeDate(2023, 3, 31), "2023-02-01", "2023-02-28+"},
        // January: last month is December of the year before.
        {PeriodPreset::LastMonth, EncodeDate(2024, 1, 15), "2023-12-01", "2023-12-31+"},
        // Sunday and Monday belong to the week that starts on that Monday.
        {PeriodPreset::ThisWeek, EncodeDate(2024, 3, 17), "2024-03-11", "2024-03-17+"},
        {PeriodPreset::ThisWeek, EncodeDate(2024, 3, 18), "2024-03-18", "2024-03-24+"},
        // Around New Year the week is the one holding today, whichever year
        // its ISO number belongs to: 1 January 2021 is in week 53 of 2020,
        // 30 December 2024 in week 1 of 2025.
        {PeriodPreset::ThisWeek, EncodeDate(2021, 1, 1), "2020-12-28", "2021-01-03+"},
        {PeriodPreset::ThisWeek, EncodeDate(2024, 12, 30), "2024-12-30", "2025-01-05+"},
        {PeriodPreset::ThisWeek, EncodeDate(2023, 1, 1), "2022-12-26", "2023-01-01+"},
        {PeriodPreset::ThisYear, EncodeDate(2024, 12, 31), "2024-01-01", "2024-12-31+"},
    };
    for (const Case& c : cases) {
        const Period p = PresetPeriod(c.preset, c.today);
        EXPECT_EQ(Iso(p.Start), c.start) << DateToIso(c.today) << " preset " << static_cast<int>(c.preset);
        EXPECT_EQ(Iso(p.End), c.end) << DateToIso(c.today) << " preset " << static_cast<int>(c.preset);
    }
    // Iso only shows that some time part exists, so the exact end of a week is decoded separately
    // to prove it is the last millisecond of the day.
    const Period week = PresetPeriod(PeriodPreset::ThisWeek, wed);
    int h, n, s, ms;
    DecodeTime(week.End, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{23, 59, 59, 999}));
}

// Both ';' and ',' separate fields and empty fields are skipped. At most twenty fields are looked
// at, so 25 numbers yield "1" to "20". In the last case the empty fields before "a" use up all but
// one of those twenty places, so "b" is never reached.
TEST(OptionList, SplitsAtCommasAndSemicolonsSkippingEmptyFields) {
    using V = std::vector<std::string>;
    // CP1250 text with accented letters splits byte for byte like plain ASCII.
    EXPECT_EQ(SplitOptions(Utf8ToCp1250("Bejövő;Kimenő")), (V{Utf8ToCp1250("Bejövő"), Utf8ToCp1250("Kimenő")}));
    EXPECT_EQ(SplitOptions("a,b;;c,,"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitOptions(""), V{});
    std::string many;
    for (int i = 1; i <= 25; ++i) many += std::to_string(i) + ";";
    const V twenty = SplitOptions(many);
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back(), "20");
    // Fields 1 to 20 are looked at: empty ones among them take their place.
    EXPECT_EQ(SplitOptions(";;;;;;;;;;;;;;;;;;;a;b").size(), 1u);
}
