/*
 * Keeps a tag and a display format per field name in one map. The setters create an entry on first
 * use, and the getters give tag 0 and an empty format for an unknown name. DisplayText formats a
 * non-null float field with its format and any other field with AsString.
 */
#include "TFieldFormats.h"

#include "FormatFloat.h"
#include "TField.h"

void TFieldFormats::SetTag(const std::string& fieldName, int tag) { entries_[fieldName].tag = tag; }

int TFieldFormats::Tag(const std::string& fieldName) const {
    auto it = entries_.find(fieldName);
    return it == entries_.end() ? 0 : it->second.tag;
}

void TFieldFormats::SetDisplayFormat(const std::string& fieldName, const std::string& format) {
    entries_[fieldName].format = format;
}

const std::string& TFieldFormats::DisplayFormat(const std::string& fieldName) const {
    // A static empty string, so the reference returned for an unknown name stays valid after the
    // call.
    static const std::string none;
    auto it = entries_.find(fieldName);
    return it == entries_.end() ? none : it->second.format;
}

std::string TFieldFormats::DisplayText(const TField& field) const {
    // A null float, or a float with no format, falls through to AsString.
    if (field.DataType() == TFieldType::ftFloat && !field.IsNull()) {
        const std::string& format = DisplayFormat(field.FieldName());
        if (!format.empty()) return FormatFloat(format, field.AsFloat());
    }
    return field.AsString();
}
