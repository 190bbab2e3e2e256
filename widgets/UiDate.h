#pragma once
// Day-number dates (TDateTime) at the widget boundary: date pickers hold
// QDate. The time of day is not part of a QDate.
#include <QDate>

#include "TDateTime.h"

QDate ToQDate(TDateTime value);
// The day number of date (no time of day).
TDateTime FromQDate(const QDate& date);
