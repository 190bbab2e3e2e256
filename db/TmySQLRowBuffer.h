#pragma once
// The row being edited or inserted: each column's value (NULL included) and
// its assigned flag. For an edit the held row it started from is the old row.
#include <cstdint>
#include <vector>

#include "Variant.h"

struct TmySQLRowBuffer {
    std::vector<Variant> Values;
    std::vector<uint8_t> Assigned;
    int64_t OldRow = -1;  // held row number of the edited row; -1 for an insert

    void Reset(size_t columns) {
        Values.assign(columns, Variant());
        Assigned.assign(columns, 0);
        OldRow = -1;
    }
    bool AllNull() const {
        for (const auto& v : Values)
            if (!v.IsNull()) return false;
        return true;
    }
    bool AnyAssigned() const {
        for (auto a : Assigned)
            if (a) return true;
        return false;
    }
};
