#pragma once
// The client-side sort of the held rows (SortFieldNames): a permutation of
// row numbers, never a copy of the rows. A NULL comes before any value; DESC
// reverses its entry. Values compare by the column's server type: integers as
// 64-bit numbers, DECIMAL/FLOAT/DOUBLE as numbers, dates and strings byte by
// byte, BLOB, TEXT, SET and the rest as equal.
#include <cstdint>
#include <string>
#include <vector>

#include "TmySQLFields.h"
#include "TmySQLRowStore.h"

struct TSortEntry {
    int Field = -1;  // index into the dataset's columns
    bool Descending = false;
};

class TmySQLSorter {
public:
    // "a, b DESC, c ASC": names matched exactly; throws EDatabaseError
    // "Field \"%s\" is not found in current dataset".
    static std::vector<TSortEntry> Parse(const std::string& sortFieldNames, const TmySQLFields& fields);

    // Reorders order (row numbers of rows) by the entries.
    static void Sort(std::vector<uint32_t>& order, const std::vector<TSortEntry>& entries, const TmySQLFields& fields,
                     const TmySQLRowStore& rows);
};
