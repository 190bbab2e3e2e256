#pragma once
// Tags and display formats of a dataset's fields, kept beside the dataset by
// the window that shows it (the datasets have neither). A field without an
// entry has tag 0 and no display format (its plain display text). Field
// names compare without regard to ASCII case, as the server's do.
#include <map>
#include <string>

#include "Variant.h"

class TField;

class TFieldFormats {
public:
    void SetTag(const std::string& fieldName, int tag);
    int Tag(const std::string& fieldName) const;
    void SetDisplayFormat(const std::string& fieldName, const std::string& format);
    // "" when the field has none.
    const std::string& DisplayFormat(const std::string& fieldName) const;
    // The text a grid, a print or an export shows for a value of the field:
    // a floating-point value through the field's display format
    // (FormatFloat), anything else as its plain text; NULL is "".
    std::string DisplayText(const std::string& fieldName, const Variant& value) const;
    std::string DisplayText(const TField& field) const;

private:
    static std::string Key(const std::string& fieldName);
    struct Entry {
        int tag = 0;
        std::string format;
    };
    std::map<std::string, Entry> entries_;
};
