#pragma once
// The statements the register commands send for one entry, built as text
// with every value passed through the SQL literal helpers. Windows-1250.
#include <string>

#include "TDateTime.h"

// Deleting marks the entry (status 0) instead of removing the row.
std::string DeleteEntrySql(int iktato);
// The log row of a deletion: only the entry and the user.
std::string DeleteLogSql(int iktato, const std::string& userName);
std::string SetWarningSql(int iktato, TDateTime date, const std::string& text);
std::string ClearWarningSql(int iktato);
// The entry numbered number within year (-1, "all years", matches nothing).
std::string MergeLookupSql(int number, int year);
std::string MergeCall(int remaining, int merged, const std::string& userName);
std::string ImportCall();
