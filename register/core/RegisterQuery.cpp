/*
 * Builds the register's SQL: the view query with its default condition and order, the list of
 * searched expressions, and the WHERE condition made from direction, year and filter.
 */
#include "RegisterQuery.h"

#include "SqlLiteral.h"

// Semicolon-separated search expressions. iktatoaz and the dates are converted to latin2 text,
// with dates as YYYY.MM.DD, so they match like the text columns.
const char* const RegisterQuery::SearchColumns =
    "megjegyzes;targy;CONVERT(iktatoaz USING latin2);CONVERT(DATE_FORMAT(datum,'%Y.%m.%d') USING latin2);"
    "ugyintezo_nev;ugyfel_nev;szamlaszam;CONVERT(DATE_FORMAT(dat_fizhat,'%Y.%m.%d') USING latin2);penznem;"
    "csoport_nev;statusz_nev";

RegisterQuery::RegisterQuery() : ListQuery({"SELECT * FROM vw_iktato", "WHERE torolve = 'N'", "ORDER BY iktatoaz;"}) {
    SetBase("torolve = 'N'");
}

std::string RegisterQuery::ComposeBase(int direction, int year, RegisterFilter filter, TDateTime periodStart,
                                       TDateTime periodEnd) {
    std::string base = "(torolve='N')";
    // A year of 0 or less, including the -1 of the Összes tab, adds no year condition.
    if (year > 0) base += " AND (YEAR(datum)=" + std::to_string(year) + ")";
    // Direction 0 selects irany 1 and direction 1 selects irany 2; direction 2 or any other value
    // adds no direction condition.
    if (direction == 0)
        base += " AND (irany = 1)";
    else if (direction == 1)
        base += " AND (irany = 2)";
    switch (filter) {
        case RegisterFilter::None:
            break;
        case RegisterFilter::Today:
            base += " AND (datum = CURDATE())";
            break;
        case RegisterFilter::Pending:
            base += " AND (statusz < 3)";
            break;
        case RegisterFilter::Received:
            base += " AND (statusz = 1)";
            break;
        case RegisterFilter::Payable:
            base += " AND (statusz = 2)";
            break;
        case RegisterFilter::Paid:
            base += " AND (statusz = 3)";
            break;
        case RegisterFilter::Period:
            base += " AND (datum BETWEEN " + SqlDate(false, periodStart) + " AND " + SqlDate(false, periodEnd) + ")";
            break;
    }
    return base;
}
