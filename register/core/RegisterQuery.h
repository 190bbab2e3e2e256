#pragma once
// The register query's SQL text, kept as its three lines (SELECT, WHERE, ORDER
// BY) so that the line-editing helpers can replace the condition and the
// order; and the base condition of the tabs and the filter, to which a search
// adds its own part. Qt-free: the view reopens the dataset with Text().
#include <string>

#include "RegisterFilter.h"
#include "SqlText.h"
#include "TDateTime.h"

class RegisterQuery {
public:
    // The columns the search box looks in, dates in the form yyyy.mm.dd.
    static const char* const SearchColumns;

    RegisterQuery();

    // The WHERE condition of a direction (0 incoming, 1 outgoing, 2 all), a
    // year (0 or less: every year) and a filter; the period bounds count only
    // for the period filter and are inclusive.
    static std::string ComposeBase(int direction, int yearFilter, RegisterFilter filter, TDateTime periodStart,
                                   TDateTime periodEnd);

    // Makes the base condition the query's whole condition (a search is dropped).
    void SetBase(const std::string& base);
    // Base condition plus the search text's condition ("" for an empty text).
    void ApplySearch(const std::string& searchText);
    // Orders by the field, ascending.
    void SetOrderBy(const std::string& fieldName);

    const std::string& Base() const { return base_; }
    const SqlLines& Lines() const { return lines_; }
    // The lines joined with CR LF: the text the dataset runs.
    std::string Text() const { return JoinSqlLines(lines_); }

private:
    SqlLines lines_;
    std::string base_;
};
