#pragma once
// One way of reading the register, run in a process of its own so that its
// peak memory can be measured alone.
#include <string>
#include <vector>

#include "BenchConnection.h"

struct BenchResult {
    std::vector<double> openMs;  // one per repetition
    long baselineKb = 0;         // VmRSS before the first reading
    long peakKb = 0;             // VmHWM after the last
    long rows = 0;
    std::vector<std::pair<std::string, double>> extraMs;  // Locate, sort
};

// The register query of the main window and the table the entry editor opens.
extern const char* const kViewQuery;
extern const char* const kTableQuery;

// variant: "bare-view", "bare-table", "query", "table", "qt".
// extras: also time Locate and SortFieldNames (datasets only).
BenchResult RunVariant(const std::string& variant, const BenchConnection& c, int repetitions, bool extras);
long ReadStatusKb(const char* key);  // from /proc/self/status
