/*
 * Implements day-number dates. DaysFromCivil and DecodeDate convert between year, month and day
 * and a Gregorian day count from 0001-01-01, shifted by kDelta so that day 0 is 1899-12-30. Each
 * decoder first goes through SplitDayAndMs, which rounds to the millisecond, so the date and time
 * parts of one value agree. The text formatters are built on DecodeDate and DecodeTime.
 */
#include "TDateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Days before each month, indexed 1..12 (index 0 unused); row 1 is for leap years, e.g. March
// starts after 60 days there.
constexpr int kDaysBeforeMonth[2][13] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                         {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Days from 0001-01-01 (day 1) to 1899-12-30.
constexpr long kDelta = 693594;

long DaysFromCivil(int y, int m, int d) {
    const int leap = IsLeapYear(y) ? 1 : 0;
    const long yy = y - 1;
    // 0001-01-01 gives yy = 0, so 0 + 0 + 1 = day 1.
    return yy * 365 + yy / 4 - yy / 100 + yy / 400 + kDaysBeforeMonth[leap][m] + d;
}

// Splits into whole days and milliseconds of the day, rounding to the
// millisecond so that 0.99999999 does not show as 23:59:59 of the wrong day.
void SplitDayAndMs(TDateTime value, long& day, long& ms) {
    // For 1.5: total 129600000, day 1, ms 43200000 (12:00).
    long long total = std::llround(value * 86400000.0);
    day = static_cast<long>(total / 86400000LL);
    ms = static_cast<long>(total % 86400000LL);
    // Division truncates toward zero: -1.25 gives day -1 and ms -21600000, turned into 06:00.
    if (ms < 0) ms = -ms;  // negative day numbers keep a positive time fraction
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    // Years 1..9999 and existing days only; 29 February passes only in a leap year.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    result = static_cast<double>(DaysFromCivil(year, month, day) - kDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Invalid date: %04d-%02d-%02d", year, month, day);
        throw std::invalid_argument(buf);
    }
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    // No range check; 12:00:00 gives 0.5.
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    long dayNo = 0, ms = 0;
    SplitDayAndMs(value, dayNo, ms);
    long n = dayNo + kDelta;  // days since 0001-01-01 counted from 1
    // Days before 0001-01-01 decode as 0/0/0.
    if (n <= 0) {
        year = month = day = 0;
        return;
    }
    n -= 1;
    // 146097 days per 400 years, 36524 per century, 1461 per four years.
    const long y400 = n / 146097;
    n %= 146097;
    long y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const long y4 = n / 1461;
    n %= 1461;
    long y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int leap = IsLeapYear(year) ? 1 : 0;
    month = 1;
    while (month < 12 && kDaysBeforeMonth[leap][month + 1] <= n) ++month;
    day = static_cast<int>(n - kDaysBeforeMonth[leap][month] + 1);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    long dayNo = 0, ms = 0;
    SplitDayAndMs(value, dayNo, ms);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfWeekIso(TDateTime value) {
    // 1899-12-30 was a Saturday (6).
    long dayNo = 0, ms = 0;
    SplitDayAndMs(value, dayNo, ms);
    // Day 0 gives (0 + 5) % 7 = 5, plus 1 = 6, Saturday; negative remainders are moved up by 7.
    long r = (dayNo + 5) % 7;
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

int IsoWeekOfDate(TDateTime value) {
    long dayNo = 0, ms = 0;
    SplitDayAndMs(value, dayNo, ms);
    // The Thursday of this date's week decides the week's year.
    const TDateTime thursday = static_cast<double>(dayNo - DayOfWeekIso(value) + 4);
    int y = 0, m = 0, d = 0;
    DecodeDate(thursday, y, m, d);
    const TDateTime jan1 = EncodeDate(y, 1, 1);
    // Week 1 holds the year's first Thursday, so days from 1 January divided by 7, plus 1.
    return static_cast<int>((thursday - jan1) / 7) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    // A date that decodes as year 0 is returned unchanged.
    if (y == 0) return value;
    long total = static_cast<long>(y) * 12 + (m - 1) + months;
    y = static_cast<int>(total / 12);
    m = static_cast<int>(total % 12) + 1;
    // January 31 plus one month becomes the last day of February.
    if (d > DaysInMonth(y, m)) d = DaysInMonth(y, m);
    const double frac = value - std::floor(value);
    // EncodeDate throws when the result leaves years 1..9999.
    return EncodeDate(y, m, d) + frac;
}

std::string DateToStr(TDateTime value) {
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    char buf[32];
    // The trailing dot belongs to the Hungarian form.
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d.", y, m, d);
    return buf;
}

std::string TimeToStr(TDateTime value) {
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(value, h, n, s, ms);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, n, s);
    return buf;
}

std::string DateTimeToStr(TDateTime value) {
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(value, h, n, s, ms);
    // Midnight shows the date alone.
    if (h == 0 && n == 0 && s == 0) return DateToStr(value);
    return DateToStr(value) + " " + TimeToStr(value);
}

std::string DateToIso(TDateTime value) {
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    return buf;
}

// Unlike DateTimeToStr, the time is always written, midnight included.
std::string DateTimeToIso(TDateTime value) { return DateToIso(value) + " " + TimeToStr(value); }
