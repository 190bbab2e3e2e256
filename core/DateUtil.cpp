/*
 * Splits a date into its year or month through DecodeDate, or its ISO week number through
 * IsoWeekOfDate.
 */
#include "DateUtil.h"

int YearOfDate(TDateTime date) {
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return y;
}

int MonthOfDate(TDateTime date) {
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return m;
}

int WeekOfDate(TDateTime date) { return IsoWeekOfDate(date); }
