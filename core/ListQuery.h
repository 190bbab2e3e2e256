#pragma once
// A list's query text and what narrows and orders it: the SQL kept as lines
// ("SELECT ..." / "WHERE ..." / "ORDER BY ...;", see SqlText), a base
// condition (the window's or the register's own rows) and the condition of
// the search box over a list of column expressions (SearchFilter). Every
// change rewrites the WHERE line to the base condition and the search
// condition together, so Lines() and Text() are what the dataset runs.
// Qt-free: the list windows and the register view share it.
#include <string>

#include "SqlText.h"

class ListQuery {
public:
    enum class SearchMode {
        WholeText,  // SearchFilter: the whole text in any search column
        Words,      // SearchFilterWords: each of up to four words in some column
    };

    ListQuery() = default;
    explicit ListQuery(SqlLines lines);

    // The query text as lines; the WHERE line keeps its text until the base
    // condition or a search is set.
    void SetLines(SqlLines lines);
    // Makes the base condition the whole condition (a search is dropped).
    void SetBase(const std::string& base);
    // Base condition plus the text's condition over the ";"-separated
    // column expressions ("" for an empty text).
    void ApplySearch(const std::string& columns, const std::string& text, SearchMode mode = SearchMode::WholeText);
    // Orders by the expression, ascending.
    void SetOrderBy(const std::string& expression);

    const std::string& Base() const { return base_; }
    // The WHERE condition: base and search; without a base the search
    // condition alone.
    std::string Condition() const;
    const SqlLines& Lines() const { return lines_; }
    // The lines joined with CR LF: the text the dataset runs.
    std::string Text() const { return JoinSqlLines(lines_); }

private:
    void WriteWhere();

    SqlLines lines_;
    std::string base_;
    std::string search_;  // " AND (...)" or ""
};
