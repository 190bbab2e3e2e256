/*
 * Builds index descriptions from SHOW INDEX rows fed in one at a time, grouping the rows by key
 * name in the order the keys first appear. Lookups go by name, by primary or unique kind, or by a
 * ';'-separated column list. keyNames_ stays parallel to indexes_ and holds the server's key
 * names, because the primary key's Name is stored empty.
 */
#include "TmySQLIndexes.h"

#include <cctype>

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each name is trimmed of spaces and lower-cased, and empty entries are dropped, so ' A ; ;b'
// gives a and b.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::string cur;
    for (char c : text + ";") {
        if (c == ';') {
            size_t b = cur.find_first_not_of(' '), e = cur.find_last_not_of(' ');
            if (b != std::string::npos) names.push_back(Lower(cur.substr(b, e - b + 1)));
            cur.clear();
        } else {
            cur += c;
        }
    }
    return names;
}

}  // namespace

void TmySQLIndexes::AddShowIndexRow(const std::string& nonUnique, const std::string& keyName,
                                    const std::string& columnName, const std::string& collation) {
    size_t i = 0;
    while (i < keyNames_.size() && keyNames_[i] != keyName) ++i;
    if (i == keyNames_.size()) {
        TmySQLIndex index;
        index.Primary = keyName == "PRIMARY";
        index.Name = index.Primary ? std::string() : keyName;
        index.Unique = nonUnique == "0";
        indexes_.push_back(std::move(index));
        keyNames_.push_back(keyName);
    }
    // A key's columns are appended in the order its rows arrive, so the rows must come in column
    // order.
    indexes_[i].Columns.push_back(columnName);
    // Any collation other than "A" sets Descending, and the last row seen for the key decides the
    // value.
    indexes_[i].Descending = collation != "A";
}

const TmySQLIndex* TmySQLIndexes::ByName(const std::string& name) const {
    for (const auto& index : indexes_)
        if (Lower(index.Name) == Lower(name)) return &index;
    return nullptr;
}

// A primary key wins over any unique index, even one listed earlier.
const TmySQLIndex* TmySQLIndexes::FirstPrimaryOrUnique() const {
    for (const auto& index : indexes_)
        if (index.Primary) return &index;
    for (const auto& index : indexes_)
        if (index.Unique) return &index;
    return nullptr;
}

// An index whose columns equal the list exactly is returned at once; otherwise the result is the
// first index whose leading columns equal the list. Descending indexes are skipped. For 'a;b', an
// index on (a,b,c) is kept as a fallback, and one on (a,b) is returned immediately.
const TmySQLIndex* TmySQLIndexes::ForFieldNames(const std::string& fieldNames) const {
    const std::vector<std::string> wanted = SplitNames(fieldNames);
    if (wanted.empty()) return nullptr;
    const TmySQLIndex* prefixMatch = nullptr;
    for (const auto& index : indexes_) {
        if (index.Descending || index.Columns.size() < wanted.size()) continue;
        bool begins = true;
        for (size_t i = 0; i < wanted.size() && begins; ++i) begins = Lower(index.Columns[i]) == wanted[i];
        if (!begins) continue;
        if (index.Columns.size() == wanted.size()) return &index;
        if (!prefixMatch) prefixMatch = &index;
    }
    return prefixMatch;
}
