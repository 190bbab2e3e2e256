/*
 * Computes the start and end of each preset period from a day. Starts fall at midnight, and every
 * end except Today's is a last day plus the end-of-day time. Month bounds come from two helpers
 * that decode a date and encode its first or last day.
 */
#include "PeriodPresets.h"

#include <cmath>

namespace {

const TDateTime kEndOfDay = EncodeTime(23, 59, 59, 999);

TDateTime FirstOfMonth(TDateTime date) {
    int y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime LastOfMonth(TDateTime date) {
    int y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, DaysInMonth(y, m));
}

}  // namespace

Period PresetPeriod(PeriodPreset preset, TDateTime today) {
    // Dropping the fraction removes the time of day, so Today is the bare date at both ends.
    const TDateTime day = std::floor(today);
    int year, month, dayOfMonth;
    DecodeDate(day, year, month, dayOfMonth);
    switch (preset) {
        case PeriodPreset::Today:
            return {day, day};
        case PeriodPreset::ThisWeek: {
            // Counting back to Monday keeps the week whole at the turn of the
            // year, where week number and calendar year would name another week.
            const TDateTime monday = day - (DayOfWeekIso(day) - 1);
            return {monday, monday + 6 + kEndOfDay};
        }
        case PeriodPreset::ThisMonth:
            return {FirstOfMonth(day), LastOfMonth(day) + kEndOfDay};
        case PeriodPreset::LastMonth: {
            // Only the month and year of the shifted date matter, because FirstOfMonth and
            // LastOfMonth replace its day.
            const TDateTime previous = IncMonth(day, -1);
            return {FirstOfMonth(previous), LastOfMonth(previous) + kEndOfDay};
        }
        case PeriodPreset::ThisYear:
            return {EncodeDate(year, 1, 1), EncodeDate(year, 12, 31) + kEndOfDay};
    }
    // This is reached only for a value outside the enumeration, and it falls back to Today.
    return {day, day};
}
