/*
 * Checks how text becomes SQL. SqlQuote, SqlEscape and EscapeLineBreaks handle single literals,
 * and SqlInt and SqlDate handle numbers and dates. The SqlText helpers rewrite the WHERE and ORDER
 * BY lines of a query held as separate lines. SearchFilter and SearchFilterWords build LIKE
 * conditions over semicolon-listed columns. The local LiteralLength scanner plays the server's
 * part and shows that no hostile text closes a quoted literal before its end.
 */
#include <gtest/gtest.h>

#include "SearchFilter.h"
#include "SqlLiteral.h"
#include "SqlText.h"

namespace {

// Reads one MySQL string literal at the start of sql (backslash escapes on,
// '' as an inner quote) and returns its length, or npos when it never ends.
size_t LiteralLength(const std::string& sql) {
    if (sql.empty() || sql[0] != '\'') return std::string::npos;
    for (size_t i = 1; i < sql.size(); ++i) {
        if (sql[i] == '\\') {
            // The character after a backslash is skipped, so an escaped quote never ends the
            // literal.
            ++i;
        } else if (sql[i] == '\'') {
            // A doubled quote stays inside the literal. A single quote closes it, and the returned
            // length counts that closing quote.
            if (i + 1 < sql.size() && sql[i + 1] == '\'')
                ++i;
            else
                return i + 1;
        }
    }
    return std::string::npos;
}

// Quotes, backslashes next to quotes, LIKE wildcards, comment markers and line breaks, each chosen
// to end or bend a literal.
const char* const kHostileTexts[] = {
    "O'Brien",         "'",    "''",    "\\", "\\'", "'\\", "a\\", "100%_kész", "'; DROP TABLE iktato; --",
    "x\\' OR 1=1 -- ", "\r\n", "\\\\'",
};

}  // namespace

TEST(SqlLiteral, QuoteEscapesAndLineBreaks) {
    // SqlQuote doubles quotes and backslashes and writes CR and LF as \r and \n escapes. A null
    // Variant gives '' and a number is quoted like text.
    EXPECT_EQ(SqlQuote(Variant("O'Brien\n")), "'O''Brien\\n'");
    EXPECT_EQ(SqlQuote(Variant()), "''");
    EXPECT_EQ(SqlQuote(Variant("a\\b\r\n")), "'a\\\\b\\r\\n'");
    EXPECT_EQ(SqlQuote(Variant(42)), "'42'");
    EXPECT_EQ(SqlEscape(Variant()), "");
    // SqlEscape doubles the backslash but leaves the quote as it is, and adds no surrounding
    // quotes.
    EXPECT_EQ(SqlEscape(Variant("a\\'")), "a\\\\'");
    // EscapeLineBreaks turns a CR LF pair into the two characters \n, drops a lone LF and doubles
    // a backslash.
    EXPECT_EQ(EscapeLineBreaks(Variant("a\r\nb\nc\\")), "a\\nbc\\\\");
    EXPECT_EQ(EscapeLineBreaks(Variant()), "");
}

TEST(SqlLiteral, NoTextEndsTheLiteralEarly) {
    for (const char* text : kHostileTexts) {
        const std::string quoted = SqlQuote(Variant(text));
        EXPECT_EQ(LiteralLength(quoted), quoted.size()) << text << " -> " << quoted;
        // The same holds inside the search filters' LIKE patterns.
        const std::string filter = SearchFilter("a", text, false);
        const size_t at = filter.find('\'');
        ASSERT_NE(at, std::string::npos);
        // In a filter built without AND, the literal must end exactly two characters before the
        // end, where the closing "))" follows.
        EXPECT_EQ(at + LiteralLength(filter.substr(at)), filter.size() - 2) << text << " -> " << filter;
    }
}

TEST(SqlLiteral, IntegersAndDates) {
    EXPECT_EQ(SqlInt(Variant()), "0");
    EXPECT_EQ(SqlInt(Variant(-17)), "-17");
    EXPECT_EQ(SqlInt(Variant("  123 ")), "123");
    // Text that is not wholly an integer throws instead of being placed in the statement, while
    // surrounding spaces are allowed.
    EXPECT_THROW(SqlInt(Variant("1; DELETE")), std::invalid_argument);
    const TDateTime d = EncodeDate(2024, 3, 5) + EncodeTime(13, 45, 0);
    // The flag switches from ISO order to month/day/year. Both forms are quoted and both drop the
    // time.
    EXPECT_EQ(SqlDate(false, d), "'2024-03-05'");
    EXPECT_EQ(SqlDate(true, d), "'03/05/2024'");
}

// Each helper edits the lines in place and returns them joined with CR LF.
TEST(SqlText, EditingTheLinesOfAListQuery) {
    const SqlLines query = {"SELECT * FROM vw_iktato", "WHERE torolve = 'N'", "ORDER BY iktatoaz;"};

    SqlLines lines = query;
    // With true, only the first line that starts with WHERE is changed, and everything after the
    // keyword is replaced.
    EXPECT_EQ(SqlSetWhere(lines, "ev = 2024", true),
              "SELECT * FROM vw_iktato\r\nWHERE ev = 2024\r\nORDER BY iktatoaz;");

    lines = query;
    EXPECT_EQ(SqlAppendWhere(lines, " AND irany = 0"),
              "SELECT * FROM vw_iktato\r\nWHERE torolve = 'N' AND irany = 0\r\nORDER BY iktatoaz;");

    lines = {"SELECT * FROM ugyfel", "  where 1=1;"};
    // SqlAppendWhere also matches a lower-case keyword after leading spaces, and puts the added
    // text before the closing semicolon.
    SqlAppendWhere(lines, " AND (nev LIKE '%a%')");
    EXPECT_EQ(lines[1], "  where 1=1 AND (nev LIKE '%a%');");

    lines = query;
    EXPECT_EQ(SqlSetOrderBy(lines, "datum DESC"),
              "SELECT * FROM vw_iktato\r\nWHERE torolve = 'N'\r\nORDER BY datum DESC;");

    // With false, every WHERE line of either case is replaced and rewritten with an upper-case
    // keyword. With true, only the first is replaced.
    lines = {"SELECT 1", "where a", "WHERE b"};
    SqlSetWhere(lines, "x", false);
    EXPECT_EQ(lines, (SqlLines{"SELECT 1", "WHERE x", "WHERE x"}));
    lines = {"SELECT 1", "where a", "WHERE b"};
    SqlSetWhere(lines, "x", true);
    EXPECT_EQ(lines, (SqlLines{"SELECT 1", "WHERE x", "WHERE b"}));

    // No matching line: unchanged. SqlSetWhere and SqlSetOrderBy do not trim.
    lines = {"SELECT * FROM t", "  WHERE a", " ORDER BY b;"};
    EXPECT_EQ(SqlSetOrderBy(lines, "c"), "SELECT * FROM t\r\n  WHERE a\r\n ORDER BY b;");
    EXPECT_EQ(SqlSetWhere(lines, "z", true), "SELECT * FROM t\r\n  WHERE a\r\n ORDER BY b;");
    // Splits at CR LF or a bare LF, and no empty line is kept for the final break.
    EXPECT_EQ(SplitSqlLines("a\r\nb\nc\r\n"), (SqlLines{"a", "b", "c"}));
}

// Each column is tested with LIKE '%text%' and the tests are ORed together. An empty text or
// column list gives an empty string, and a quote in the text is doubled.
TEST(SearchFilter, ExactConditions) {
    const struct {
        const char* columns;
        const char* text;
        bool withAnd;
        const char* expected;
    } cases[] = {
        {"a;b", "x", true, " AND ((a LIKE '%x%') OR (b LIKE '%x%'))"},
        {"a;b", "x", false, "((a LIKE '%x%') OR (b LIKE '%x%'))"},
        {"a;b", "", true, ""},
        {"a;;b", "x", false, "((a LIKE '%x%'))"},  // the first empty field ends the list
        {"", "x", true, ""},
        {"a", "O'B", false, "((a LIKE '%O''B%'))"},
        {"a", "x)(y", false, "((a LIKE '%x)(y%'))"},        // the typed text is searched as typed
        {"a", "C:\\", false, "((a LIKE '%C:\\\\\\\\%'))"},  // a backslash stands for itself in LIKE
    };
    for (const auto& c : cases) EXPECT_EQ(SearchFilter(c.columns, c.text, c.withAnd), c.expected) << c.text;

    // With sixteen columns listed, the fifteenth is still searched but the sixteenth is dropped.
    std::string sixteen;
    for (int i = 1; i <= 16; ++i) sixteen += "c" + std::to_string(i) + ";";
    const std::string many = SearchFilter(sixteen, "x", false);
    EXPECT_NE(many.find("(c15 LIKE"), std::string::npos);
    EXPECT_EQ(many.find("(c16 LIKE"), std::string::npos);
}

// The text is split at spaces, commas and semicolons, and only the first four fields are looked
// at. Each non-empty word becomes one OR group over the columns, and the groups are ANDed.
TEST(SearchFilter, WordConditions) {
    const struct {
        const char* text;
        bool withAnd;
        const char* expected;
    } cases[] = {
        {"w1 w2", true, " AND (((a LIKE '%w1%') OR (b LIKE '%w1%')) AND ((a LIKE '%w2%') OR (b LIKE '%w2%')))"},
        {"w1", false, "(((a LIKE '%w1%') OR (b LIKE '%w1%')))"},
        {"w1,w2;", false, "(((a LIKE '%w1%') OR (b LIKE '%w1%')) AND ((a LIKE '%w2%') OR (b LIKE '%w2%')))"},
        // Repeated spaces make blank fields that count toward the four.
        {"w1    w6", false, "(((a LIKE '%w1%') OR (b LIKE '%w1%')))"},
        {"1 2 3 4 5", false,
         "(((a LIKE '%1%') OR (b LIKE '%1%')) AND ((a LIKE '%2%') OR (b LIKE '%2%')) AND "
         "((a LIKE '%3%') OR (b LIKE '%3%')) AND ((a LIKE '%4%') OR (b LIKE '%4%')))"},
        {"   ", true, ""},
        {",;", true, ""},
        {"    late", true, ""},  // no word among the first four fields
    };
    for (const auto& c : cases) EXPECT_EQ(SearchFilterWords("a;b", c.text, c.withAnd), c.expected) << c.text;
}
