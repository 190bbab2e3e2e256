#pragma once
#include "TDateTime.h"

int YearOfDate(TDateTime date);
int MonthOfDate(TDateTime date);
// ISO 8601 week: weeks start on Monday, week 1 holds the year's first Thursday.
int WeekOfDate(TDateTime date);
