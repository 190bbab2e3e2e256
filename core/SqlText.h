#pragma once
// Editing of an SQL text held as a list of lines. The list queries of the
// program keep the SELECT on the first line, the WHERE clause alone on one
// line and the ORDER BY clause on its own last line ending with ";". Each
// routine changes the lines in place and returns them joined with CR LF;
// when no line matches, nothing changes.
#include <string>
#include <vector>

using SqlLines = std::vector<std::string>;

// Every line starting with "WHERE" (only the first when firstOnly) becomes
// "WHERE " + condition.
std::string SqlSetWhere(SqlLines& lines, const std::string& condition, bool firstOnly);
// The first line whose trimmed text starts with "WHERE" gets the condition
// appended, keeping a ";" of that line at the end.
std::string SqlAppendWhere(SqlLines& lines, const std::string& condition);
// The first line starting with "ORDER" becomes "ORDER BY " + expression + ";".
std::string SqlSetOrderBy(SqlLines& lines, const std::string& expression);

// Lines joined with CR LF, and a text split back into lines (CR LF or LF).
std::string JoinSqlLines(const SqlLines& lines);
SqlLines SplitSqlLines(const std::string& text);
