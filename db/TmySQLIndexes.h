#pragma once
// The index list of a base table, numbered from 1 in the order SHOW INDEX
// first names each index.
#include <string>
#include <vector>

#include "TmySQLIndex.h"

class TmySQLIndexes {
public:
    void Clear() { indexes_.clear(); }
    // One SHOW INDEX row: Non_unique, Key_name, Column_name and Collation.
    void AddShowIndexRow(const std::string& nonUnique, const std::string& keyName, const std::string& columnName,
                         const std::string& collation);
    size_t Count() const { return indexes_.size(); }
    bool Empty() const { return indexes_.empty(); }
    // 1-based, as the indexes are numbered.
    const TmySQLIndex& Item(size_t number) const { return indexes_.at(number - 1); }
    const TmySQLIndex* ByName(const std::string& name) const;
    // The first primary index, else the first unique one; null without either.
    const TmySQLIndex* FirstPrimaryOrUnique() const;
    // The non-descending index whose columns equal fieldNames (";"-separated,
    // any case), else the first one whose columns begin with them.
    const TmySQLIndex* ForFieldNames(const std::string& fieldNames) const;

private:
    std::vector<TmySQLIndex> indexes_;
    std::vector<std::string> keyNames_;  // Key_name of each index, PRIMARY included
};
