// Preparation of query texts: comments, parameters, the base table.
#include <gtest/gtest.h>

#include "TmySQLQueryText.h"

TEST(QueryText, CommentsAreCutAsProcessCommentsSays) {
    struct Case {
        std::string text;
        TmySQLQueryProcessComments comments;
        std::string prepared;
    };
    const TmySQLQueryProcessComments standard{};  // -- and /* */
    const TmySQLQueryProcessComments all{true, true, true};
    const TmySQLQueryProcessComments none{false, false, false};
    const std::vector<Case> cases = {
        {"SELECT 1 -- note\nFROM t", standard, "SELECT 1 \nFROM t"},
        // Quoted text is data: what a user searches for reaches the server whole.
        {"SELECT 'a -- b' FROM t", standard, "SELECT 'a -- b' FROM t"},
        {"WHERE s LIKE '%x/*y*/z%' /* c */", standard, "WHERE s LIKE '%x/*y*/z%' "},
        {"WHERE s = '#1 t' # c\n", all, "WHERE s = '#1 t' \n"},
        {"WHERE s = 'O\\'Br -- x' -- c", standard, "WHERE s = 'O\\'Br -- x' "},
        {"WHERE s = 'it''s -- ok' AND `a -- b` = \"c # d\"", all, "WHERE s = 'it''s -- ok' AND `a -- b` = \"c # d\""},
        {"SELECT 1--x\nFROM t", standard, "SELECT 1--x\nFROM t"},
        {"SELECT /* a */ 1 /* b */", standard, "SELECT  1 /* b */"},
        {"SELECT /*!40100 1 */ /* x */2", standard, "SELECT /*!40100 1 */ 2"},
        {"SELECT 1 /* open", standard, "SELECT 1 "},
        {"SELECT 1 # x", standard, "SELECT 1 # x"},
        {"SELECT 1 # x\n, 2", all, "SELECT 1 \n, 2"},
        {"SELECT 1 -- x /* y */", none, "SELECT 1 -- x /* y */"},
    };
    for (const auto& c : cases) {
        TmySQLQueryText q;
        // With the last argument false, parameter markers are left alone; the next test passes
        // true.
        q.Prepare(c.text, c.comments, false);
        EXPECT_EQ(q.Prepared(), c.prepared) << c.text;
    }
}

TEST(QueryText, ParametersAreFoundOutsideQuotesAndFilledAsLiterals) {
    TmySQLQueryText q;
    // Names match case-insensitively, and each is listed once under its first spelling, yet every
    // occurrence becomes ?. Quoted text and backquoted names are skipped, and :: is not a
    // parameter but becomes a single colon.
    q.Prepare("SELECT ':no', `a:b`, \"c:d\" FROM t WHERE a=:id AND b=:Nev AND c=:ID AND d::e AND t > '12:30'", {},
              true);
    EXPECT_EQ(q.ParamNames(), (std::vector<std::string>{"id", "Nev"}));
    EXPECT_EQ(q.Prepared(), "SELECT ':no', `a:b`, \"c:d\" FROM t WHERE a=? AND b=? AND c=? AND d:e AND t > '12:30'");
    // Each ? is filled with the literal of the parameter of the same name, in any case. A quote
    // inside a string is escaped with a backslash.
    const std::vector<TmySQLParam> params = {{"ID", TFieldType::ftInteger, Variant(5)},
                                             {"nev", TFieldType::ftString, Variant("O'Hara")}};
    EXPECT_EQ(q.Statement(params),
              "SELECT ':no', `a:b`, \"c:d\" FROM t WHERE a=5 AND b='O\\'Hara' AND c=5 AND d:e AND t > '12:30'");

    const TDateTime when = EncodeDate(2024, 1, 2) + EncodeTime(3, 4, 5);
    struct Case {
        TmySQLParam param;
        std::string literal;
    };
    // A null Variant gives NULL whatever the type. Booleans become 'Y' or 'N', and date and time
    // types keep only their part of the same moment.
    const std::vector<Case> cases = {
        {{"p", TFieldType::ftString, Variant()}, "NULL"},
        {{"p", TFieldType::ftFloat, Variant(2.5)}, "2.5"},
        {{"p", TFieldType::ftBoolean, Variant(true)}, "'Y'"},
        {{"p", TFieldType::ftBoolean, Variant(false)}, "'N'"},
        {{"p", TFieldType::ftDate, Variant::FromDateTime(when)}, "'2024-01-02'"},
        {{"p", TFieldType::ftTime, Variant::FromDateTime(when)}, "'03:04:05'"},
        {{"p", TFieldType::ftDateTime, Variant::FromDateTime(when)}, "'2024-01-02 03:04:05'"},
    };
    for (const auto& c : cases) EXPECT_EQ(TmySQLQueryText::ParamLiteral(c.param), c.literal);
}

TEST(QueryText, BaseTableIsTheFirstTableAfterFrom) {
    struct Case {
        std::string text;
        std::string table;
    };
    // The result is the first table after a FROM keyword outside quotes, with each part of a
    // qualified name backquoted. "fromage" does not count, and a subquery or a missing FROM gives
    // an empty result.
    const std::vector<Case> cases = {
        {"SELECT * FROM vw_iktato WHERE torolve='N'", "`vw_iktato`"},
        {"select a.x from\n  ugyfel a, b", "`ugyfel`"},
        {"SELECT * FROM velmorasz.iktato", "`velmorasz`.`iktato`"},
        {"SELECT * FROM `my table`", "`my table`"},
        {"SELECT 'FROM x' AS a, fromage FROM t2", "`t2`"},
        {"SELECT * FROM (SELECT 1) d", ""},
        {"SELECT NOW()", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TmySQLQueryText::BaseTable(c.text, 101100), c.table) << c.text;
    // With 32306 as the second argument, the name comes back unquoted.
    EXPECT_EQ(TmySQLQueryText::BaseTable("SELECT * FROM t", 32306), "t");
}
