/*
 * Turns a query text into the statement sent to the server. Comments are cut as ProcessComments
 * says, then each ":name" becomes "?", with its offset and name index recorded, and Statement
 * later splices each parameter's literal into those places. Both passes copy quoted text through
 * CopyQuoted, so markers inside quotes stay data. BaseTable scans a text separately for the table
 * after the first FROM.
 */
#include "TmySQLQueryText.h"

#include <strings.h>

#include <cctype>
#include <cmath>

#include "TmySQLStatementBuilder.h"

namespace {

// Bytes of 128 and above count as name characters, so multi-byte names stay whole.
bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 128; }

bool IsQuote(char c) { return c == '\'' || c == '"' || c == '`'; }

// Copies the quoted text that starts with the quote at text[i] to out, up to
// and including its closing quote (a backslash escapes the next character
// except between backquotes); returns the index of the last character copied.
size_t CopyQuoted(const std::string& text, size_t i, std::string& out) {
    const char quote = text[i];
    out += quote;
    while (++i < text.size()) {
        const char c = text[i];
        out += c;
        // Copying the escaped character too keeps \' from closing the quote; between backquotes a
        // backslash is an ordinary character.
        if (c == '\\' && quote != '`' && i + 1 < text.size()) {
            out += text[++i];
        } else if (c == quote) {
            break;
        }
    }
    // With no closing quote i equals text.size(), so the caller's ++i ends its loop.
    return i;
}

// Cuts the comments ProcessComments names out of text: the first "/* ... */"
// (not a "/*!" version comment, which the server runs), "-- " and "#" to the
// end of the line. Quoted text is data: a marker inside '...', "..." or
// `...` is left alone.
std::string RemoveComments(const std::string& text, TmySQLQueryProcessComments c) {
    std::string out;
    out.reserve(text.size());
    // Only one block comment is ever removed; with SlashAsterisk off the flag starts set so none
    // is.
    bool blockRemoved = !c.SlashAsterisk;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char ch = text[i];
        if (IsQuote(ch)) {
            i = CopyQuoted(text, i, out);
        } else if (!blockRemoved && ch == '/' && i + 1 < n && text[i + 1] == '*' &&
                   !(i + 2 < n && text[i + 2] == '!')) {
            blockRemoved = true;
            const size_t close = text.find("*/", i + 2);
            // An unclosed block comment drops the rest of the text.
            if (close == std::string::npos) break;
            i = close + 1;
        } else if ((c.MinusMinus && text.compare(i, 3, "-- ") == 0) || (c.Sharp && ch == '#')) {
            const size_t nl = text.find('\n', i);
            if (nl == std::string::npos) break;
            // After ++i the loop lands on the newline and copies it: "a -- x\nb" becomes "a \nb".
            i = nl - 1;  // the line break itself is kept
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

void TmySQLQueryText::Prepare(const std::string& text, TmySQLQueryProcessComments comments, bool paramCheck) {
    const std::string s = RemoveComments(text, comments);
    paramNames_.clear();
    placeOffsets_.clear();
    placeParams_.clear();
    // Without paramCheck colons stay as written and ParamNames stays empty, so the query's Params
    // empties too.
    if (!paramCheck) {
        prepared_ = s;
        return;
    }
    prepared_.clear();
    prepared_.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (IsQuote(c)) {
            i = CopyQuoted(s, i, prepared_);
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            prepared_ += ':';
            ++i;
        } else if (c == ':' && i + 1 < s.size() && IsNameChar(static_cast<unsigned char>(s[i + 1]))) {
            size_t j = i + 1;
            while (j < s.size() && IsNameChar(static_cast<unsigned char>(s[j]))) ++j;
            const std::string name = s.substr(i + 1, j - i - 1);
            size_t index = 0;
            while (index < paramNames_.size() && strcasecmp(paramNames_[index].c_str(), name.c_str()) != 0) ++index;
            if (index == paramNames_.size()) paramNames_.push_back(name);
            // The offset is taken before the "?" is appended, so it is the position of that "?".
            placeOffsets_.push_back(prepared_.size());
            placeParams_.push_back(index);
            prepared_ += '?';
            // After ++i the loop resumes at the first character past the name.
            i = j - 1;
        } else {
            prepared_ += c;
        }
    }
}

std::string TmySQLQueryText::ParamLiteral(const TmySQLParam& p) {
    const Variant& v = p.Value;
    switch (v.kind()) {
        case Variant::Kind::Null:
            return "NULL";
        case Variant::Kind::Int:
            return std::to_string(v.AsInt64());
        case Variant::Kind::Float:
            return TmySQLStatementBuilder::FloatLiteral(v.AsFloat());
        case Variant::Kind::Bool:
            return v.AsBool() ? "'Y'" : "'N'";
        case Variant::Kind::DateTime: {
            const double d = v.AsDateTime();
            // DataType picks the date-only, time-only or full date-time form of the same value.
            if (p.DataType == TFieldType::ftDate) return "'" + DateToIso(d) + "'";
            if (p.DataType == TFieldType::ftTime) return "'" + TimeToStr(d) + "'";
            return "'" + DateTimeToIso(d) + "'";
        }
        case Variant::Kind::String:
            return "'" + TmySQLStatementBuilder::Escape(v.AsString()) + "'";
    }
    return "NULL";
}

std::string TmySQLQueryText::Statement(const std::vector<TmySQLParam>& params) const {
    if (placeOffsets_.empty()) return prepared_;
    std::string out;
    size_t from = 0;
    for (size_t k = 0; k < placeOffsets_.size(); ++k) {
        out.append(prepared_, from, placeOffsets_[k] - from);
        const std::string& name = paramNames_[placeParams_[k]];
        const TmySQLParam* found = nullptr;
        for (const auto& p : params)
            if (strcasecmp(p.Name.c_str(), name.c_str()) == 0) {
                found = &p;
                break;
            }
        // A place whose name has no entry in params gets NULL.
        out += found ? ParamLiteral(*found) : "NULL";
        // Skipping one character steps over the "?": prepared "a=? AND b=?" with places 2 and 10
        // and values 1 and "x" gives "a=1 AND b='x'".
        from = placeOffsets_[k] + 1;
    }
    out.append(prepared_, from, std::string::npos);
    return out;
}

std::string TmySQLQueryText::BaseTable(const std::string& text, unsigned long serverVersion) {
    // Find the first FROM keyword outside quotes.
    char quote = 0;
    size_t i = 0, after = std::string::npos;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == '\\' && quote != '`')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            continue;
        }
        // FROM matches in any case only as a whole word, so "FROMAGE" and "x_from" are passed
        // over.
        if (i + 4 <= text.size() && strncasecmp(text.c_str() + i, "FROM", 4) == 0 &&
            (i == 0 || !IsNameChar(static_cast<unsigned char>(text[i - 1]))) &&
            (i + 4 == text.size() || !IsNameChar(static_cast<unsigned char>(text[i + 4])))) {
            after = i + 4;
            break;
        }
    }
    if (after == std::string::npos) return {};
    i = after;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Name parts separated by ".", each bare or in backquotes.
    std::vector<std::string> parts;
    bool hadBackquote = false;
    for (;;) {
        std::string part;
        if (i < text.size() && text[i] == '`') {
            const size_t end = text.find('`', i + 1);
            // An unclosed backquote yields no base table.
            if (end == std::string::npos) return {};
            part = text.substr(i + 1, end - i - 1);
            hadBackquote = true;
            i = end + 1;
        } else {
            while (i < text.size() && (IsNameChar(static_cast<unsigned char>(text[i])) || text[i] == '$'))
                part += text[i++];
        }
        // An empty part, as with "FROM (SELECT ...)", means a derived table and yields "".
        if (part.empty()) return {};
        parts.push_back(part);
        if (i < text.size() && text[i] == '.') {
            ++i;
            continue;
        }
        break;
    }
    std::string name;
    for (const auto& part : parts) {
        if (!name.empty()) name += '.';
        // At version 32307 or above, or when any part was backquoted, every part is backquoted:
        // "FROM db.t" gives "`db`.`t`", otherwise "db.t".
        name += (serverVersion >= 32307 || hadBackquote) ? "`" + part + "`" : part;
    }
    return name;
}
