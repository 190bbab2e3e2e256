#include "SearchFilter.h"

#include <vector>

#include "SqlLiteral.h"
#include "TextUtil.h"

namespace {

std::vector<std::string> ColumnList(const std::string& columns) {
    std::vector<std::string> list;
    for (int i = 1; i <= 15; ++i) {
        std::string column = SplitField(";", columns, i);
        if (column.empty()) break;
        list.push_back(column);
    }
    return list;
}

// "(a LIKE '%w%') OR (b LIKE '%w%')". The parts are joined directly rather
// than by rewriting ")(" afterwards, which would also rewrite a ")(" typed
// inside the search text.
std::string AnyColumnLike(const std::vector<std::string>& columns, const std::string& word) {
    // LIKE reads a backslash as its escape character: a typed backslash is
    // doubled so that it searches for itself instead of swallowing the next
    // character (or the closing "%").
    std::string likeWord;
    for (char c : word) {
        if (c == '\\') likeWord += '\\';
        likeWord += c;
    }
    const std::string pattern = SqlQuote(Variant("%" + likeWord + "%"));
    std::string out;
    for (const std::string& column : columns) {
        if (!out.empty()) out += " OR ";
        out += "(" + column + " LIKE " + pattern + ")";
    }
    return out;
}

std::string Enclose(const std::string& condition, bool withAnd) { return (withAnd ? " AND (" : "(") + condition + ")"; }

}  // namespace

std::string SearchFilter(const std::string& columns, const std::string& text, bool withAnd) {
    const std::vector<std::string> list = ColumnList(columns);
    if (text.empty() || list.empty()) return {};
    return Enclose(AnyColumnLike(list, text), withAnd);
}

std::string SearchFilterWords(const std::string& columns, const std::string& text, bool withAnd) {
    const std::vector<std::string> list = ColumnList(columns);
    std::string words = text;
    for (char& c : words)
        if (c == ',' || c == ';') c = ' ';
    if (Trim(words).empty() || list.empty()) return {};
    std::string condition;
    for (int i = 1; i <= 4; ++i) {
        const std::string word = SplitField(" ", words, i);
        if (Trim(word).empty()) continue;
        if (!condition.empty()) condition += " AND ";
        condition += "(" + AnyColumnLike(list, word) + ")";
    }
    if (condition.empty()) return {};
    return Enclose(condition, withAnd);
}
