/*
 * Builds SQL literal text from Variants and dates. SqlQuote first escapes backslashes and line
 * breaks through SqlEscape, then doubles single quotes and wraps the result in quotes.
 */
#include "SqlLiteral.h"

#include <cstdio>

#include "VarConvert.h"

std::string SqlEscape(const Variant& value) {
    if (value.IsNull()) return {};
    std::string out;
    for (char c : value.AsString()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string SqlQuote(const Variant& value) {
    // VarToStrDef turns NULL into "" first, which is why NULL gives '' here rather than an empty
    // result.
    const std::string escaped = SqlEscape(Variant(VarToStrDef(value, "")));
    std::string out = "'";
    for (char c : escaped) {
        // Each quote is doubled, so O'Hara becomes 'O''Hara'.
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string SqlInt(const Variant& value) { return value.IsNull() ? std::string("0") : std::to_string(value.AsInt64()); }

std::string SqlDate(bool usStyle, TDateTime date) {
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    char buf[32];
    if (usStyle)
        std::snprintf(buf, sizeof buf, "'%02d/%02d/%04d'", m, d, y);
    else
        std::snprintf(buf, sizeof buf, "'%04d-%02d-%02d'", y, m, d);
    return buf;
}

std::string EscapeLineBreaks(const Variant& value) {
    if (value.IsNull()) return {};
    std::string out;
    for (char c : value.AsString()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\n";
        else if (c != '\n')
            out += c;
    }
    return out;
}
