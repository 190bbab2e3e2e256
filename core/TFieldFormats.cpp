#include "TFieldFormats.h"

#include "FormatFloat.h"
#include "TField.h"

std::string TFieldFormats::Key(const std::string& fieldName) {
    std::string key = fieldName;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void TFieldFormats::SetTag(const std::string& fieldName, int tag) { entries_[Key(fieldName)].tag = tag; }

int TFieldFormats::Tag(const std::string& fieldName) const {
    auto it = entries_.find(Key(fieldName));
    return it == entries_.end() ? 0 : it->second.tag;
}

void TFieldFormats::SetDisplayFormat(const std::string& fieldName, const std::string& format) {
    entries_[Key(fieldName)].format = format;
}

const std::string& TFieldFormats::DisplayFormat(const std::string& fieldName) const {
    static const std::string none;
    auto it = entries_.find(Key(fieldName));
    return it == entries_.end() ? none : it->second.format;
}

std::string TFieldFormats::DisplayText(const TField& field) const {
    if (field.DataType() == TFieldType::ftFloat && !field.IsNull()) {
        const std::string& format = DisplayFormat(field.FieldName());
        if (!format.empty()) return FormatFloat(format, field.AsFloat());
    }
    return field.AsString();
}
