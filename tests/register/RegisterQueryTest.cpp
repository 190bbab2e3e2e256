/*
 * Checks the statement text RegisterQuery produces. It has three lines: the fixed SELECT, a WHERE
 * line built from ComposeBase (direction, year, status filter and period) plus an optional search
 * group, and an ORDER BY line. Lines() exposes each line, and Text() joins them with CRLF. The
 * tests also show how the calls interact: SetBase drops any search but keeps the order, SetOrderBy
 * keeps the search, and ApplySearch quotes typed text into LIKE literals.
 */
#include <gtest/gtest.h>

#include "CodePage.h"
#include "RegisterQuery.h"

namespace {

// One ComposeBase input and the WHERE line it must yield.
struct BaseCase {
    int direction;
    int year;
    RegisterFilter filter;
    const char* where;
};

TEST(RegisterQueryTest, WhereLineOfTabsAndFilters) {
    // The period bounds are used only by the Period case. A leap day shows the dates formatted as
    // YYYY-MM-DD.
    const TDateTime start = EncodeDate(2024, 2, 29);
    const TDateTime end = EncodeDate(2024, 3, 31);
    // In these cases direction 0 adds irany = 1, direction 1 adds irany = 2 and direction 2 adds
    // nothing. Year -1 and year 0 both leave out the YEAR condition. The status filters add a
    // statusz or datum term last.
    const BaseCase cases[] = {
        {0, 2024, RegisterFilter::Pending,
         "WHERE (torolve='N') AND (YEAR(datum)=2024) AND (irany = 1) AND (statusz < 3)"},
        {1, 2023, RegisterFilter::None, "WHERE (torolve='N') AND (YEAR(datum)=2023) AND (irany = 2)"},
        {2, 2024, RegisterFilter::None, "WHERE (torolve='N') AND (YEAR(datum)=2024)"},
        // "Összes" year tab: no YEAR condition at all.
        {0, -1, RegisterFilter::None, "WHERE (torolve='N') AND (irany = 1)"},
        {2, -1, RegisterFilter::None, "WHERE (torolve='N')"},
        {2, 0, RegisterFilter::Paid, "WHERE (torolve='N') AND (statusz = 3)"},
        {0, 2024, RegisterFilter::Today,
         "WHERE (torolve='N') AND (YEAR(datum)=2024) AND (irany = 1) AND (datum = CURDATE())"},
        {1, -1, RegisterFilter::Received, "WHERE (torolve='N') AND (irany = 2) AND (statusz = 1)"},
        {1, -1, RegisterFilter::Payable, "WHERE (torolve='N') AND (irany = 2) AND (statusz = 2)"},
        {0, 2024, RegisterFilter::Period,
         "WHERE (torolve='N') AND (YEAR(datum)=2024) AND (irany = 1) AND (datum BETWEEN '2024-02-29' AND "
         "'2024-03-31')"},
    };
    for (const BaseCase& c : cases) {
        RegisterQuery query;
        // The base becomes the WHERE line as "WHERE " + base; the first and third lines stay
        // fixed.
        query.SetBase(RegisterQuery::ComposeBase(c.direction, c.year, c.filter, start, end));
        ASSERT_EQ(query.Lines().size(), 3u);
        EXPECT_EQ(query.Lines()[0], "SELECT * FROM vw_iktato");
        EXPECT_EQ(query.Lines()[1], c.where) << c.direction << " " << c.year;
        EXPECT_EQ(query.Lines()[2], "ORDER BY iktatoaz;");
    }
}

TEST(RegisterQueryTest, InitialTextIsTheThreeLineLayout) {
    RegisterQuery query;
    // Before any SetBase the WHERE line is torolve = 'N' with spaces, a spelling different from
    // ComposeBase's.
    EXPECT_EQ(query.Text(), "SELECT * FROM vw_iktato\r\nWHERE torolve = 'N'\r\nORDER BY iktatoaz;");
}

TEST(RegisterQueryTest, SearchAddsToTheBaseAndARebuildDropsIt) {
    RegisterQuery query;
    query.SetBase("(torolve='N') AND (irany = 1)");
    query.ApplySearch("2024.03");
    // The search is ANDed to the base as one parenthesised group of ORed LIKE terms.
    const std::string& where = query.Lines()[1];
    EXPECT_EQ(where.rfind("WHERE (torolve='N') AND (irany = 1) AND ((megjegyzes LIKE '%2024.03%') OR ", 0), 0u)
        << where;
    // Dates are matched through their YYYY.MM.DD text converted to latin2, so typing "2024.03"
    // finds dates in March 2024.
    EXPECT_NE(where.find("(CONVERT(DATE_FORMAT(datum,'%Y.%m.%d') USING latin2) LIKE '%2024.03%')"), std::string::npos);
    EXPECT_NE(where.find("(CONVERT(DATE_FORMAT(dat_fizhat,'%Y.%m.%d') USING latin2) LIKE '%2024.03%')"),
              std::string::npos);
    // 31 is the length of "(statusz_nev LIKE '%2024.03%'))": the last term plus the group's
    // closing parenthesis.
    EXPECT_EQ(where.substr(where.size() - 31), "(statusz_nev LIKE '%2024.03%'))") << where;
    // Eleven columns, joined by OR.
    size_t ors = 0;
    // Each ") OR (" joins two terms, so eleven terms give ten joins. Searching again from at + 1
    // counts every occurrence.
    for (size_t at = where.find(") OR ("); at != std::string::npos; at = where.find(") OR (", at + 1)) ++ors;
    EXPECT_EQ(ors, 10u);

    // A direction change (a rebuild) shows the unsearched list.
    query.SetBase("(torolve='N') AND (irany = 2)");
    EXPECT_EQ(query.Lines()[1], "WHERE (torolve='N') AND (irany = 2)");
    // An empty search text leaves the base alone.
    query.ApplySearch("");
    EXPECT_EQ(query.Lines()[1], "WHERE (torolve='N') AND (irany = 2)");
}

TEST(RegisterQueryTest, SearchTextsAreQuotedSafely) {
    struct Case {
        const char* typed;  // UTF-8
        const char* literal;
    };
    // Each typed text maps to its literal. A quote is doubled, % and _ pass unchanged and so still
    // match anything, and one backslash becomes four in the SQL text. In the injection-shaped text
    // the doubled quote keeps everything inside the literal.
    const Case cases[] = {
        {"O'Brien", "'%O''Brien%'"},
        {"50%", "'%50%%'"},  // % and _ stay wildcards
        {"a_b", "'%a_b%'"},
        {"C:\\x", "'%C:\\\\\\\\x%'"},  // the LIKE escape doubles a doubled backslash
        {"árvíztűrő", "'%árvíztűrő%'"},
        {"x') OR (1=1", "'%x'') OR (1=1%'"},
    };
    for (const Case& c : cases) {
        RegisterQuery query;
        query.SetBase("(torolve='N')");
        // Both the typed text and the expected literal are converted to CP1250, the code page the
        // search text is handled in.
        query.ApplySearch(Utf8ToCp1250(c.typed));
        // The subject column stands for all searched columns here.
        const std::string expected = "(targy LIKE " + Utf8ToCp1250(c.literal) + ")";
        EXPECT_NE(query.Lines()[1].find(expected), std::string::npos) << c.typed << ": " << query.Lines()[1];
    }
}

TEST(RegisterQueryTest, OrderLineFollowsTheClickedColumn) {
    RegisterQuery query;
    query.SetBase("(torolve='N')");
    query.ApplySearch("abc");
    // SetOrderBy replaces only the third line; the WHERE line with its search stays.
    query.SetOrderBy("irany");
    EXPECT_EQ(query.Lines()[2], "ORDER BY irany;");
    query.SetOrderBy("dat_fizhat");
    EXPECT_EQ(query.Lines()[2], "ORDER BY dat_fizhat;");
    // The order survives a rebuild and the search survives a new order.
    EXPECT_NE(query.Lines()[1].find("LIKE '%abc%'"), std::string::npos);
    query.SetBase("(torolve='N') AND (irany = 1)");
    // After the rebuild the search term is gone while ORDER BY dat_fizhat remains.
    EXPECT_EQ(query.Text(), "SELECT * FROM vw_iktato\r\nWHERE (torolve='N') AND (irany = 1)\r\nORDER BY dat_fizhat;");
}

}  // namespace
