/*
 * Checks the display patterns of FormatFloat and the Clock that tests can pin. In every case
 * shown, the output uses a decimal comma and groups digits with spaces, whatever separators the
 * pattern names. A pattern with sections separated by ';' gives separate positive, negative and
 * zero forms.
 */
#include <gtest/gtest.h>

#include "Clock.h"
#include "FormatFloat.h"

TEST(FormatFloat, DisplayFormats) {
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"### ### ##0.00", 1234567.891, "1 234 567,89"},
        {"### ### ##0.00", 42, "42,00"},
        {"### ### ##0.00", -5, "-5,00"},
        {"### ### ##0.00", 0, "0,00"},
        {"### ### ##0.00", -1234.5, "-1 234,50"},
        {"### ### ##0.00", 999.999, "1 000,00"},  // rounding carries into a new group
        {"### ### ##0.00", 1.005, "1,01"},        // half away from zero, decimally
        {"### ### ##0.00", -0.001, "0,00"},       // no "-0,00"
        {"### ### ##0.00", 1234567890.5, "1234 567 890,50"},
        {"### ### ##0", 1234.5, "1 235"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"000", 7, "007"},
        {"#,##0.00", 1234567.5, "1 234 567,50"},
        {"0.00 Ft", 3, "3,00 Ft"},
        {"0.00;(0.00);nulla", -2, "(2,00)"},
        {"0.00;(0.00);nulla", 0, "nulla"},
        {"", 1234.5, "1234,5"},
        {"", 42, "42"},
    };
    // An empty pattern prints the plain shortest form with no grouping, so 1234.5 becomes
    // "1234,5".
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(Clock, TestsCanFixToday) {
    // The fixed time is 29 February of a leap year, just before midnight, so Today must drop the
    // time without moving to the next day.
    const TDateTime fixed = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58);
    Clock::SetFixed(fixed);
    EXPECT_DOUBLE_EQ(Clock::Now(), fixed);
    EXPECT_DOUBLE_EQ(Clock::Today(), EncodeDate(2024, 2, 29));
    // Reset returns to the real clock. After that, Today must equal the whole-day part of Now.
    Clock::Reset();
    int y = 0, m = 0, d = 0;
    DecodeDate(Clock::Today(), y, m, d);
    EXPECT_GE(y, 2024);
    EXPECT_DOUBLE_EQ(Clock::Today(), static_cast<double>(static_cast<long>(Clock::Now())));
}
