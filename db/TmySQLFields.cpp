/*
 * Keeps a dataset's columns in a vector in insertion order and looks them up by position or name.
 * Add renames a duplicate name, so an exact lookup by IndexOf finds one column at most.
 * IndexOfCaseInsensitive prefers an exact match before falling back to an ASCII case fold, and
 * ByName throws when neither finds the column.
 */
#include "TmySQLFields.h"

#include <cctype>
#include <stdexcept>

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

TmySQLField& TmySQLFields::Add(TmySQLField field) {
    if (IndexOf(field.Name) >= 0) {
        const std::string base = field.Name;
        int n = 1;
        while (IndexOf(base + "_" + std::to_string(n)) >= 0) ++n;
        field.Name = base + "_" + std::to_string(n);
    }
    fields_.push_back(std::move(field));
    // The reference points into the vector, so a later Add that reallocates invalidates it.
    return fields_.back();
}

int TmySQLFields::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].Name == name) return static_cast<int>(i);
    return -1;
}

int TmySQLFields::IndexOfCaseInsensitive(std::string_view name) const {
    const int exact = IndexOf(name);
    if (exact >= 0) return exact;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (EqualNoCase(fields_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

const TmySQLField& TmySQLFields::ByName(std::string_view name) const {
    const int i = IndexOfCaseInsensitive(name);
    if (i < 0) throw std::runtime_error("Field '" + std::string(name) + "' not found");
    return fields_[static_cast<size_t>(i)];
}
