/*
 * Keeps per-field tags and display formats in one map keyed by the lower-cased field name, so
 * every setter and getter agrees on the entry whatever case the name is given in. Setters create
 * an entry on demand. Getters only look up and fall back to 0 or an empty format.
 */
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
    // A static empty string lets the not-found case return a reference that outlives the call.
    static const std::string none;
    auto it = entries_.find(Key(fieldName));
    return it == entries_.end() ? none : it->second.format;
}

std::string TFieldFormats::DisplayText(const std::string& fieldName, const Variant& value) const {
    if (value.IsNull()) return {};
    // Only a Float value with a non-empty format goes through FormatFloat. An integer value, or a
    // Float without a format, uses AsString.
    if (value.kind() == Variant::Kind::Float) {
        const std::string& format = DisplayFormat(fieldName);
        if (!format.empty()) return FormatFloat(format, value.AsFloat());
    }
    return value.AsString();
}

std::string TFieldFormats::DisplayText(const TField& field) const {
    return DisplayText(field.FieldName(), field.Value());
}
