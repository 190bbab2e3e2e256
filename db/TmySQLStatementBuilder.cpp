/*
 * Turns edited field values into SQL text and assembles the INSERT, UPDATE and DELETE statements
 * from them. Literal picks a form by the field's DataType and hands the work to Escape,
 * FloatLiteral, BinaryLiteral, SetMask or BooleanLetter. KeyTerm wraps a literal into one WHERE
 * condition, and JoinKeyTerms joins those for Update and Delete. Insert and Update take column and
 * literal pairs that are already built, so quoting names and making literals happen before they
 * are called. Only QuoteName reads serverVersion_.
 */
#include "TmySQLStatementBuilder.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "CaseFold1250.h"
#include "EDatabaseError.h"

std::string TmySQLStatementBuilder::Escape(std::string_view text) {
    std::string r;
    r.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
            case '\0':
                r += "\\0";
                break;
            case '\t':
                r += "\\t";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '"':
            case '\'':
            case '\\':
                r += '\\';
                r += c;
                break;
            default:
                r += c;
        }
    }
    return r;
}

std::string TmySQLStatementBuilder::QuoteName(const std::string& name) const {
    // A name that already holds a backquote, such as one quoted earlier, is returned unchanged
    // instead of being wrapped again; below 32307 every name stays bare.
    if (serverVersion_ < 32307 || name.find('`') != std::string::npos) return name;
    return "`" + name + "`";
}

std::string TmySQLStatementBuilder::FloatLiteral(double value) {
    // NaN and the infinities have no number literal, so they are written as 0.
    if (!std::isfinite(value)) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string TmySQLStatementBuilder::BinaryLiteral(std::string_view bytes) {
    if (bytes.empty()) return "''";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(bytes.size() * 2 + 3);
    r += "X'";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The high half of the byte comes first: the bytes "AB" give X'4142'.
        r += kDigits[b >> 4];
        r += kDigits[b & 15];
    }
    r += '\'';
    return r;
}

unsigned long long TmySQLStatementBuilder::SetMask(const std::vector<std::string>& members, std::string_view value) {
    unsigned long long mask = 0;
    size_t start = 0;
    // Because of <=, the text after the last comma is one more segment, and an empty value gives
    // one empty segment.
    while (start <= value.size()) {
        size_t comma = value.find(',', start);
        if (comma == std::string_view::npos) comma = value.size();
        const std::string_view member = value.substr(start, comma - start);
        // Only the first 64 members can set a bit, since a later one would shift past the 64-bit
        // mask; the first matching member wins. Example: members a, b, c and the value "a,c" give
        // 1 + 4 = 5.
        for (size_t i = 0; i < members.size() && i < 64; ++i)
            if (EqualNoCase1250(members[i], member)) {
                mask += 1ULL << i;
                break;
            }
        start = comma + 1;
    }
    return mask;
}

char TmySQLStatementBuilder::BooleanLetter(const std::vector<std::string>& enumValues, bool value) {
    auto has = [&](char letter) {
        for (const auto& v : enumValues)
            if (v.size() == 1 && FoldCase1250(static_cast<unsigned char>(v[0])) == letter) return true;
        return false;
    };
    // True is 't' only when the list has both 't' and 'f', otherwise 'y'; false is 'n' only when
    // it has both 'y' and 'n', otherwise 'f'. So a list of 'y' and 'n' gets 'y' and 'n'.
    if (value) return has('t') && has('f') ? 't' : 'y';
    return has('y') && has('n') ? 'n' : 'f';
}

std::string TmySQLStatementBuilder::Literal(const TmySQLField& field, const Variant& value, bool forInsert) const {
    auto quoted = [](const std::string& s) { return "'" + s + "'"; };
    switch (field.DataType) {
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLargeint:
            return std::to_string(value.AsInt64());
        case TFieldType::ftFloat:
            return FloatLiteral(value.AsFloat());
        case TFieldType::ftDate: {
            const double v = value.AsDateTime();
            // A value whose whole-day part is 0, for example 0.5, is written as the zero date
            // instead of being converted as day 0.
            return quoted(std::floor(v) == 0 ? "0000-00-00" : DateToIso(v));
        }
        case TFieldType::ftTime:
            return quoted(TimeToStr(value.AsDateTime()));
        case TFieldType::ftDateTime: {
            const double v = value.AsDateTime();
            return quoted(std::floor(v) == 0 ? "0000-00-00 00:00:00" : DateTimeToIso(v));
        }
        case TFieldType::ftBoolean:
            return quoted(std::string(1, BooleanLetter(field.EnumValues, value.AsBool())));
        case TFieldType::ftMemo:
        case TFieldType::ftBlob: {
            const std::string text = value.AsString();
            // A ServerLength of 0 or less skips the size check. Memo text is escaped and quoted,
            // while byte objects go as hex and need no escaping.
            if (field.ServerLength > 0 && text.size() > field.ServerLength)
                throw EDatabaseError("Data size exceeds maximum blob field size");
            return field.DataType == TFieldType::ftMemo ? quoted(Escape(text)) : BinaryLiteral(text);
        }
        case TFieldType::ftString:
            // Only an INSERT writes a SET column as its unquoted number; key terms pass false and
            // get the quoted member text.
            if (forInsert && field.IsSet()) return std::to_string(SetMask(field.EnumValues, value.AsString()));
            return quoted(Escape(value.AsString()));
    }
    return quoted(Escape(value.AsString()));
}

std::string TmySQLStatementBuilder::KeyTerm(const std::string& column, const TmySQLField& field,
                                            const Variant& value) const {
    // A NULL key on a NOT NULL column is matched as the empty text; otherwise the term is IS NULL,
    // because =NULL matches no row.
    if (value.IsNull()) return column + (field.IsNotNull() ? "=''" : " IS NULL");
    return column + "=" + Literal(field, value, false);
}

std::string TmySQLStatementBuilder::Insert(const std::string& table, const Pairs& values) {
    std::string names, literals;
    // Names and literals are joined in step, so the n-th literal lands under the n-th column.
    for (const auto& [column, literal] : values) {
        if (!names.empty()) {
            names += ", ";
            literals += ", ";
        }
        names += column;
        literals += literal;
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + literals + ")";
}

std::string TmySQLStatementBuilder::JoinKeyTerms(const std::vector<std::string>& keyTerms) {
    std::string r;
    for (const auto& t : keyTerms) {
        if (!r.empty()) r += " AND ";
        r += t;
    }
    return r;
}

std::string TmySQLStatementBuilder::Update(const std::string& table, const Pairs& assignments,
                                           const std::vector<std::string>& keyTerms) {
    std::string sets;
    for (const auto& [column, literal] : assignments) {
        if (!sets.empty()) sets += ", ";
        sets += column + "=" + literal;
    }
    return "UPDATE " + table + " SET " + sets + " WHERE " + JoinKeyTerms(keyTerms);
}

std::string TmySQLStatementBuilder::Delete(const std::string& table, const std::vector<std::string>& keyTerms) {
    return "DELETE FROM " + table + " WHERE " + JoinKeyTerms(keyTerms);
}
