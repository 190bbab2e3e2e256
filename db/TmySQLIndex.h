#pragma once
// One index of a base table as SHOW INDEX describes it.
#include <string>
#include <vector>

struct TmySQLIndex {
    std::string Name;                  // empty for the primary key
    std::vector<std::string> Columns;  // in index order
    bool Primary = false;
    bool Unique = false;
    bool Descending = false;

    // Column names joined by ";".
    std::string FieldNames() const;
};
