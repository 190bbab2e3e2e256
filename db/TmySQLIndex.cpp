/*
 * Joins an index's column names with ';' in index order, as in a;b.
 */
#include "TmySQLIndex.h"

std::string TmySQLIndex::FieldNames() const {
    std::string r;
    for (const auto& c : Columns) {
        if (!r.empty()) r += ';';
        r += c;
    }
    return r;
}
