/*
 * Converts values given by the program to a column's kind and compares them with a row's held
 * text. MakeFieldNeedle converts the searched value once, into text, an integer or a day number
 * depending on the column's kind. HeldValueMatches then reads each row's text through the column's
 * ValueFromText and compares it with the matching slot of the needle. A conversion that throws
 * std::invalid_argument marks the needle invalid, so each comparison fails instead of throwing row
 * by row; CoerceToField, the assignment path, lets that exception escape.
 */
#include "FieldValueMatch.h"

#include <cmath>
#include <stdexcept>

#include "CaseFold1250.h"

bool TextIsTrue(const std::string& text) {
    if (text == "1") return true;
    // Only the first letter decides after FoldCase1250, so "yes", "True" and "t" all count; an
    // empty text becomes '\0' and is false.
    const char c = text.empty() ? '\0' : static_cast<char>(FoldCase1250(static_cast<unsigned char>(text[0])));
    return c == 't' || c == 'y';
}

TFieldNeedle MakeFieldNeedle(const TmySQLField& f, const Variant& v) {
    TFieldNeedle n;
    n.isNull = v.IsNull();
    if (n.isNull) return n;
    try {
        if (IsIntegerFieldType(f.DataType)) {
            n.integer = v.AsInt64();
        } else if (IsDateFieldType(f.DataType) && v.kind() == Variant::Kind::String) {
            n.number = TmySQLField::DateTimeFromText(v.AsString());
        } else if (f.DataType == TFieldType::ftFloat || IsDateFieldType(f.DataType)) {
            n.number = v.AsFloat();
        } else if (f.DataType == TFieldType::ftBoolean) {
            // A boolean is kept as 0 or 1 in the integer slot, the form HeldValueMatches compares
            // it in.
            n.integer = v.kind() == Variant::Kind::String ? TextIsTrue(v.AsString()) : v.AsBool();
        } else {
            n.text = v.AsString();
        }
    } catch (const std::invalid_argument&) {
        n.valid = false;
    }
    return n;
}

bool HeldValueMatches(const TmySQLField& f, std::string_view held, const TFieldNeedle& n, bool noCase, bool partial) {
    if (!n.valid) return false;
    switch (f.DataType) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            // substr clamps to the held length, so a held "Ab" against a needle "Abc" compares
            // "Ab" with "Abc" and fails.
            if (partial) return noCase ? StartsWithNoCase1250(held, n.text) : held.substr(0, n.text.size()) == n.text;
            return noCase ? EqualNoCase1250(held, n.text) : held == n.text;
        case TFieldType::ftFloat:
            return f.ValueFromText(held).AsFloat() == n.number;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            // Half a millisecond in days (about 5.8e-9), so values equal to the millisecond match
            // despite double rounding.
            return std::fabs(f.ValueFromText(held).AsDateTime() - n.number) < 0.5 / 86400000.0;
        case TFieldType::ftBoolean:
            return (f.ValueFromText(held).AsBool() ? 1 : 0) == n.integer;
        default:
            // Reached by the integer kinds, AutoInc and LargeInt included.
            return f.ValueFromText(held).AsInt64() == n.integer;
    }
}

Variant CoerceToField(const TmySQLField& f, const Variant& v) {
    if (v.IsNull()) return v;
    switch (f.DataType) {
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLargeint:
            return Variant(static_cast<long long>(v.AsInt64()));
        case TFieldType::ftFloat:
            return Variant(v.AsFloat());
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            if (v.kind() == Variant::Kind::String) {
                std::string t = v.AsString();
                // Accepts yyyy-mm-dd or yyyy.mm.dd with the same separator twice; both become
                // dashes, and the dot after the day in "yyyy.mm.dd. hh:nn" is dropped before
                // parsing.
                if (t.size() >= 10 && (t[4] == '-' || t[4] == '.') && t[7] == t[4]) {
                    t[4] = t[7] = '-';
                    if (t.size() > 10 && t[10] == '.') t.erase(10, 1);
                    return Variant::FromDateTime(TmySQLField::DateTimeFromText(t));
                }
                // A text starting "hh:" is read as a time alone.
                if (t.size() >= 8 && t[2] == ':') return Variant::FromDateTime(TmySQLField::DateTimeFromText(t));
            }
            return Variant::FromDateTime(v.AsDateTime());
        case TFieldType::ftBoolean:
            return Variant(v.kind() == Variant::Kind::String ? TextIsTrue(v.AsString()) : v.AsBool());
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            return Variant(v.AsString());
    }
    // Every enumerator returns above, so only a value outside the enum gets here unchanged.
    return v;
}
