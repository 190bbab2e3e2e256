#pragma once
// The register query: the list query (ListQuery) over vw_iktato with the
// base condition of the tabs and the filter, to which a search over the
// register's columns adds its own part. Qt-free: the view reopens the
// dataset with Text().
#include <string>

#include "ListQuery.h"
#include "RegisterFilter.h"
#include "TDateTime.h"

class RegisterQuery : public ListQuery {
public:
    // The columns the search box looks in, dates in the form yyyy.mm.dd.
    static const char* const SearchColumns;

    RegisterQuery();

    // The WHERE condition of a direction (0 incoming, 1 outgoing, 2 all), a
    // year (0 or less: every year) and a filter; the period bounds count only
    // for the period filter and are inclusive.
    static std::string ComposeBase(int direction, int year, RegisterFilter filter, TDateTime periodStart,
                                   TDateTime periodEnd);

    using ListQuery::ApplySearch;
    // Base condition plus the search text's condition over SearchColumns.
    void ApplySearch(const std::string& searchText) { ListQuery::ApplySearch(SearchColumns, searchText); }
};
