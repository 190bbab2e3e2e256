#include "RegisterQuery.h"

#include "SearchFilter.h"
#include "SqlLiteral.h"

const char* const RegisterQuery::SearchColumns =
    "megjegyzes;targy;CONVERT(iktatoaz USING latin2);CONVERT(DATE_FORMAT(datum,'%Y.%m.%d') USING latin2);"
    "ugyintezo_nev;ugyfel_nev;szamlaszam;CONVERT(DATE_FORMAT(dat_fizhat,'%Y.%m.%d') USING latin2);penznem;"
    "csoport_nev;statusz_nev";

RegisterQuery::RegisterQuery()
    : lines_{"SELECT * FROM vw_iktato", "WHERE torolve = 'N'", "ORDER BY iktatoaz;"}, base_("torolve = 'N'") {}

std::string RegisterQuery::ComposeBase(int direction, int yearFilter, RegisterFilter filter, TDateTime periodStart,
                                       TDateTime periodEnd) {
    std::string base = "(torolve='N')";
    if (yearFilter > 0) base += " AND (YEAR(datum)=" + std::to_string(yearFilter) + ")";
    if (direction == 0)
        base += " AND (irany = 1)";
    else if (direction == 1)
        base += " AND (irany = 2)";
    switch (filter) {
    case RegisterFilter::None: break;
    case RegisterFilter::Today: base += " AND (datum = CURDATE())"; break;
    case RegisterFilter::Pending: base += " AND (statusz < 3)"; break;
    case RegisterFilter::Received: base += " AND (statusz = 1)"; break;
    case RegisterFilter::Payable: base += " AND (statusz = 2)"; break;
    case RegisterFilter::Paid: base += " AND (statusz = 3)"; break;
    case RegisterFilter::Period:
        base += " AND (datum BETWEEN " + SqlDate(false, periodStart) + " AND " + SqlDate(false, periodEnd) + ")";
        break;
    }
    return base;
}

void RegisterQuery::SetBase(const std::string& base) {
    base_ = base;
    SqlSetWhere(lines_, base_, true);
}

void RegisterQuery::ApplySearch(const std::string& searchText) {
    SqlSetWhere(lines_, base_ + SearchFilter(SearchColumns, searchText, true), true);
}

void RegisterQuery::SetOrderBy(const std::string& fieldName) { SqlSetOrderBy(lines_, fieldName); }
