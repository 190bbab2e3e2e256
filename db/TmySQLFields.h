#pragma once
// The columns of a dataset in their order, found by name.
#include <string>
#include <string_view>
#include <vector>

#include "TmySQLField.h"

class TmySQLFields {
public:
    void Clear() { fields_.clear(); }
    // Adds a column; a name seen before becomes name_1, name_2, ...
    TmySQLField& Add(TmySQLField field);
    size_t Count() const { return fields_.size(); }
    TmySQLField& operator[](size_t i) { return fields_[i]; }
    const TmySQLField& operator[](size_t i) const { return fields_[i]; }
    // Exact name; -1 when there is none.
    int IndexOf(std::string_view name) const;
    // Name compared regardless of ASCII case; -1 when there is none.
    int IndexOfCaseInsensitive(std::string_view name) const;
    // Throws std::runtime_error "Field '%s' not found".
    const TmySQLField& ByName(std::string_view name) const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<TmySQLField> fields_;
};
