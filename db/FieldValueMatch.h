#pragma once
// How a value given by the program meets a column: converted to the column's
// kind when assigned, and compared with the held text of a row (Locate and
// the positioning after a write).
#include <cstdint>
#include <string>
#include <string_view>

#include "TmySQLField.h"
#include "Variant.h"

// "True", "Y", "t", "1": the texts that mean true for a boolean column, the
// way its values read (first letter t or y).
bool TextIsTrue(const std::string& text);

// A value converted once to the form a column compares in, so that scanning
// many rows touches only the held text.
struct TFieldNeedle {
    bool isNull = false;
    bool valid = true;  // false: the value cannot equal anything of this kind
    std::string text;
    int64_t integer = 0;
    double number = 0;
};

TFieldNeedle MakeFieldNeedle(const TmySQLField& field, const Variant& value);
// Strings compare in full (or as a prefix with partial), letters regardless
// of case with noCase; other kinds compare as their values.
bool HeldValueMatches(const TmySQLField& field, std::string_view held, const TFieldNeedle& needle, bool noCase,
                      bool partial);
// The value in the column's kind; throws std::invalid_argument when it
// cannot be read so (a text that is no number for an integer column).
Variant CoerceToField(const TmySQLField& field, const Variant& value);
