/*
 * Edits an SQL text kept as lines. Each editor looks for a line whose upper-cased start matches a
 * keyword, rewrites or extends it in place, and returns all the lines joined with CR LF through
 * JoinSqlLines. SplitSqlLines turns a text back into such lines.
 */
#include "SqlText.h"

#include "TextUtil.h"

namespace {

bool StartsWithWord(const std::string& line, const std::string& word) {
    // Only the first word.size() characters of the upper-cased line are compared, so "where a=1"
    // matches "WHERE" but a line with leading spaces does not.
    return UpperCaseAscii(line).compare(0, word.size(), word) == 0;
}

}  // namespace

std::string SqlSetWhere(SqlLines& lines, const std::string& condition, bool firstOnly) {
    for (std::string& line : lines) {
        if (!StartsWithWord(line, "WHERE")) continue;
        // The old condition is replaced whole, and with firstOnly false every WHERE line gets the
        // same condition.
        line = "WHERE " + condition;
        if (firstOnly) break;
    }
    return JoinSqlLines(lines);
}

std::string SqlAppendWhere(SqlLines& lines, const std::string& condition) {
    for (std::string& line : lines) {
        // Unlike SqlSetWhere, leading spaces are ignored here, yet the untrimmed line is the one
        // that gets extended.
        if (!StartsWithWord(Trim(line), "WHERE")) continue;
        const size_t semicolon = line.find(';');
        // No space is added, so the condition brings its own: "WHERE a=1;" with " AND b=2" becomes
        // "WHERE a=1 AND b=2;".
        if (semicolon == std::string::npos) {
            line += condition;
        } else {
            line.erase(semicolon, 1);
            line += condition + ";";
        }
        break;
    }
    return JoinSqlLines(lines);
}

std::string SqlSetOrderBy(SqlLines& lines, const std::string& expression) {
    for (std::string& line : lines) {
        if (!StartsWithWord(line, "ORDER")) continue;
        // The semicolon is added here, which fits the layout where ORDER BY is the last line.
        line = "ORDER BY " + expression + ";";
        break;
    }
    return JoinSqlLines(lines);
}

std::string JoinSqlLines(const SqlLines& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

SqlLines SplitSqlLines(const std::string& text) {
    SqlLines lines;
    size_t start = 0;
    // Like a line list's text: a final line break does not open another line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Dropping a trailing CR makes CR LF and LF split alike, so "a\r\nb\r\n" gives the two
        // lines "a" and "b".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}
