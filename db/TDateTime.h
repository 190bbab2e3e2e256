#pragma once
// Dates and times as day numbers: days since 30 December 1899, the time of day
// as the fraction. Day 0 doubles as the zero date 0000-00-00.
#include <string>

using TDateTime = double;

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
// Throws std::invalid_argument for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
int DayOfWeekIso(TDateTime value);   // 1 = Monday ... 7 = Sunday
int IsoWeekOfDate(TDateTime value);  // ISO 8601 week number
// Adds months keeping the day, clamped to the last day of the target month;
// the time of day is kept.
TDateTime IncMonth(TDateTime value, int months);

// Fixed Hungarian formats: "yyyy.mm.dd." and "hh:nn:ss".
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
// Date, then a blank and the time when the time of day is not zero.
std::string DateTimeToStr(TDateTime value);
// 'yyyy-mm-dd' / 'yyyy-mm-dd hh:nn:ss' forms of the server (no quotes).
std::string DateToIso(TDateTime value);
std::string DateTimeToIso(TDateTime value);
