/*
 * Builds column descriptions from the client library's field metadata and turns a column's text
 * into a typed Variant. FromServer maps the server type, flags and character set to a TFieldType
 * and, for strings, a size in characters. ValueFromText then parses the text by that DataType:
 * fixed-position rules for dates and times, from_chars for numbers, raw bytes for BIT columns.
 * ParseEnumValues reads the value list from a type text such as DESCRIBE's "enum('N','I')", and
 * IsBooleanEnum decides whether such a list is a one-letter true/false pair.
 */
#include "TmySQLField.h"

#include <cctype>
#include <charconv>

namespace {

// A fixed-width number of the date-time rule: anything that is not all digits
// counts as 0.
int NumberAt(std::string_view text, size_t pos, size_t len) {
    // A field that runs past the end counts as 0, e.g. NumberAt("12:3", 3, 2) gives 0.
    if (pos + len > text.size()) return 0;
    int value = 0;
    for (size_t i = pos; i < pos + len; ++i) {
        const char c = text[i];
        // One bad character zeroes the whole field, e.g. " 5" gives 0, not 5.
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // An empty text does not count as all digits.
    return !text.empty();
}

TDateTime DatePart(int year, int month, int day) {
    TDateTime result = 0;
    // A zero part, as in the zero date "0000-00-00", gives 0 instead of an error.
    if (year <= 0 || month <= 0 || day <= 0) return 0;
    // Impossible dates such as month 13 or day 31 in a 30-day month also give 0.
    if (!TryEncodeDate(year, month, day, result)) return 0;
    return result;
}

int64_t ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value above the signed range is read again as unsigned and cast, e.g.
    // "18446744073709551615" gives -1. Trailing characters are ignored, and text with no leading
    // digits leaves value at 0.
    if (res.ec == std::errc::result_out_of_range) {
        // BIGINT UNSIGNED above the signed range keeps its bits.
        uint64_t u = 0;
        std::from_chars(text.data(), text.data() + text.size(), u);
        return static_cast<int64_t>(u);
    }
    return value;
}

double ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike ParseInteger, any trailing character gives 0, e.g. "1.5x" gives 0 and "1.5" gives
    // 1.5.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

std::string TmySQLField::Origin() const {
    if (OriginTable.empty()) return OriginColumn;
    return OriginTable + "." + OriginColumn;
}

bool TmySQLField::IsEnum() const { return ServerType == MYSQL_TYPE_ENUM || (ServerFlags & ENUM_FLAG) != 0; }

bool TmySQLField::IsSet() const { return ServerType == MYSQL_TYPE_SET || (ServerFlags & SET_FLAG) != 0; }

TDateTime TmySQLField::DateTimeFromText(std::string_view text) {
    TDateTime result = 0;
    // Text of 10 or more characters is read as "yyyy-mm-dd" at offsets 0, 5 and 8; up to 8
    // characters from offset 11 then become the time, and 10 or 11 characters leave no time.
    if (text.size() >= 10) {
        result = DatePart(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2));
        text = text.size() > 11 ? text.substr(11, 8) : std::string_view();
    }
    // A shorter text is all time: "12:34:56" (8 characters) adds EncodeTime(12, 34, 56), while
    // "12:34" adds nothing.
    if (text.size() > 7) result += EncodeTime(NumberAt(text, 0, 2), NumberAt(text, 3, 2), NumberAt(text, 6, 2));
    return result;
}

TDateTime TmySQLField::TimestampFromText(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Only two layouts are accepted: 14 digits "yyyymmddhhnnss", or "yyyy-mm-dd hh:nn:ss" checked
    // by its separators; anything else gives 0.
    if (text.size() == 14 && AllDigits(text)) {
        y = NumberAt(text, 0, 4), mo = NumberAt(text, 4, 2), d = NumberAt(text, 6, 2);
        h = NumberAt(text, 8, 2), mi = NumberAt(text, 10, 2), s = NumberAt(text, 12, 2);
    } else if (text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
               text[16] == ':') {
        y = NumberAt(text, 0, 4), mo = NumberAt(text, 5, 2), d = NumberAt(text, 8, 2);
        h = NumberAt(text, 11, 2), mi = NumberAt(text, 14, 2), s = NumberAt(text, 17, 2);
    } else {
        return 0;
    }
    TDateTime date = 0;
    // An invalid date or an out-of-range time part rejects the whole value as 0, before EncodeTime
    // is reached.
    if (!TryEncodeDate(y, mo, d, date) || h > 23 || mi > 59 || s > 59) return 0;
    return date + EncodeTime(h, mi, s);
}

Variant TmySQLField::ValueFromText(std::string_view text) const {
    switch (DataType) {
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLargeint:
            if (ServerType == MYSQL_TYPE_BIT) {
                uint64_t v = 0;
                // BIT values arrive as raw big-endian bytes, e.g. the bytes 0x01 0x02 give 258.
                for (unsigned char c : text) v = (v << 8) | c;
                return Variant(static_cast<long long>(v));
            }
            return Variant(static_cast<long long>(ParseInteger(text)));
        case TFieldType::ftFloat:
            return Variant(ParseFloat(text));
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            return Variant::FromDateTime(IsTimestamp() ? TimestampFromText(text) : DateTimeFromText(text));
        case TFieldType::ftBoolean: {
            // Only the first letter decides: "True" and "yes" give true, while "1" and "" give
            // false.
            const char c = text.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return Variant(c == 't' || c == 'y');
        }
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            return Variant(std::string(text));
    }
    // Reached for any DataType the switch does not list; the value stays text.
    return Variant(std::string(text));
}

bool TmySQLField::IsBooleanEnum(const std::vector<std::string>& values) {
    // Exactly two values, each a single f, n, t or y in any case: enum('N','Y') qualifies,
    // enum('N','I') does not.
    if (values.size() != 2) return false;
    for (const auto& v : values) {
        if (v.size() != 1) return false;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(v[0])));
        if (c != 'f' && c != 'n' && c != 't' && c != 'y') return false;
    }
    return true;
}

std::vector<std::string> TmySQLField::ParseEnumValues(std::string_view type) {
    std::vector<std::string> values;
    const size_t open = type.find('(');
    // A type without a parenthesis, such as "int(11)" without one, yields an empty list; "int(11)"
    // itself yields none either, since it holds no quotes.
    if (open == std::string_view::npos) return values;
    size_t i = open + 1;
    while (i < type.size()) {
        // Commas, spaces and the closing parenthesis between quoted values are skipped.
        if (type[i] != '\'') {
            ++i;
            continue;
        }
        std::string value;
        ++i;
        while (i < type.size()) {
            // A doubled quote stands for one quote and a backslash takes the next character as it
            // is, e.g. 'it''s' gives it's.
            if (type[i] == '\'' && i + 1 < type.size() && type[i + 1] == '\'') {
                value += '\'';
                i += 2;
            } else if (type[i] == '\\' && i + 1 < type.size()) {
                value += type[i + 1];
                i += 2;
            } else if (type[i] == '\'') {
                ++i;
                break;
            } else {
                value += type[i++];
            }
        }
        values.push_back(std::move(value));
    }
    return values;
}

TmySQLField TmySQLField::FromServer(const MYSQL_FIELD& f, unsigned long longestValue) {
    TmySQLField r;
    r.Name = std::string(f.name, f.name_length);
    r.OriginTable = std::string(f.org_table ? f.org_table : "", f.org_table_length);
    r.OriginColumn = std::string(f.org_name ? f.org_name : "", f.org_name_length);
    // An expression column has no origin column, so its result name stands in and Origin() still
    // names something.
    if (r.OriginColumn.empty()) r.OriginColumn = r.Name;
    r.ServerType = f.type;
    r.ServerFlags = f.flags;
    r.ServerLength = f.length;
    const bool isUnsigned = (f.flags & UNSIGNED_FLAG) != 0;
    const bool autoInc = (f.flags & AUTO_INCREMENT_FLAG) != 0;
    switch (f.type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
            // Unsigned TINY and SHORT both become ftWord, signed ones ftSmallint.
            r.DataType = isUnsigned ? TFieldType::ftWord : TFieldType::ftSmallint;
            break;
        case MYSQL_TYPE_LONG:
            // Unsigned INT exceeds the signed 32-bit range, so it goes to ftLargeint and is never
            // treated as ftAutoInc.
            r.DataType = isUnsigned ? TFieldType::ftLargeint : autoInc ? TFieldType::ftAutoInc : TFieldType::ftInteger;
            break;
        case MYSQL_TYPE_INT24:
            r.DataType = autoInc ? TFieldType::ftAutoInc : TFieldType::ftInteger;
            break;
        case MYSQL_TYPE_YEAR:
            r.DataType = TFieldType::ftInteger;
            break;
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_BIT:
            r.DataType = TFieldType::ftLargeint;
            break;
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
            r.DataType = TFieldType::ftFloat;
            break;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_NEWDATE:
            r.DataType = TFieldType::ftDate;
            break;
        case MYSQL_TYPE_TIME:
        case MYSQL_TYPE_TIME2:
            r.DataType = TFieldType::ftTime;
            break;
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_DATETIME2:
        case MYSQL_TYPE_TIMESTAMP:
        case MYSQL_TYPE_TIMESTAMP2:
            r.DataType = TFieldType::ftDateTime;
            break;
        case MYSQL_TYPE_TINY_BLOB:
        case MYSQL_TYPE_MEDIUM_BLOB:
        case MYSQL_TYPE_LONG_BLOB:
        case MYSQL_TYPE_BLOB:
        case MYSQL_TYPE_GEOMETRY:
            // Character set 63 is "binary": BLOB rather than TEXT.
            r.DataType = f.charsetnr == 63 ? TFieldType::ftBlob : TFieldType::ftMemo;
            break;
        default: {  // CHAR, VARCHAR, ENUM, SET, JSON, NULL-typed expressions
            unsigned long chars = f.length;
            if (const MARIADB_CHARSET_INFO* cs = mariadb_get_charset_by_nr(f.charsetnr))
                if (cs->char_maxlen > 1) chars = f.length / cs->char_maxlen;
            // A longer actual value raises the size, so the longest value still fits.
            if (longestValue > chars) chars = longestValue;
            // JSON is always a memo, as is any text longer than kMaxStringFieldSize; only shorter
            // texts get a fixed Size.
            if (f.type == MYSQL_TYPE_JSON || chars > static_cast<unsigned long>(kMaxStringFieldSize)) {
                r.DataType = TFieldType::ftMemo;
            } else {
                r.DataType = TFieldType::ftString;
                r.Size = static_cast<int>(chars);
            }
            break;
        }
    }
    return r;
}
