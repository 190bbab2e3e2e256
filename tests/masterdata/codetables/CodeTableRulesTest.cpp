/*
 * Checks the pure rules behind the code-table windows. For integer-keyed tables the name column is
 * the table name plus "_nev". String-keyed tables such as penznem drop the empty key and double
 * quotes and backslashes. The tests also cover which table names pass as plain and which typed
 * first letters become capitals.
 */
#include <gtest/gtest.h>

#include "CodePage.h"
#include "CodeTableRules.h"

TEST(CodeTableRulesTest, StatementsFollowTheTablesNamingRule) {
    EXPECT_EQ(CodeNameField("csoport"), "csoport_nev");
    EXPECT_EQ(CodeQueryLines("csoport"), (SqlLines{"SELECT * FROM csoport", "WHERE (1 = 1)", "ORDER BY csoport_nev;"}));
    EXPECT_EQ(CodeDeleteSql("ugyintezo", 7), "DELETE FROM ugyintezo WHERE ugyintezo = 7;");

    EXPECT_EQ(StrCodeQueryLines("penznem"),
              (SqlLines{"SELECT * FROM penznem", "WHERE (penznem <> '')", "ORDER BY penznem;"}));
    EXPECT_EQ(StrCodeSearchColumns("penznem"), "penznem;penznem_nev");
    EXPECT_EQ(StrCodeDeleteSql("penznem", "EUR"), "DELETE FROM penznem WHERE penznem = 'EUR';");
    EXPECT_EQ(StrCodeDeleteSql("penznem", "E'\\"), "DELETE FROM penznem WHERE penznem = 'E''\\\\';");

    for (const char* good : {"csoport", "tipus", "ugyintezo", "projekt", "munkaszam", "penznem", "t_2"})
        EXPECT_TRUE(IsPlainTableName(good)) << good;
    // Rejected names include empty, capitalised, digit-first and spaced names, as well as names
    // with a statement or backquotes.
    for (const char* bad : {"", "Csoport", "2tabla", "csoport; DROP TABLE x", "a b", "`csoport`"})
        EXPECT_FALSE(IsPlainTableName(bad)) << bad;
}

// Only an a to z typed into an empty field is raised. Accented letters, digits, capitals and any
// letter after existing text stay as typed.
TEST(CodeTableRulesTest, OnlyAFirstLetterAToZBecomesACapital) {
    struct Case {
        const char* text;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"", "a", "A"}, {"", "z", "Z"}, {"", "á", "á"},  {"", "ő", "ő"},
        {"", "1", "1"}, {"", "B", "B"}, {"x", "a", "a"}, {"Kis ", "b", "b"},
    };
    for (const Case& c : cases) {
        const char got = FirstLetterCapital(Utf8ToCp1250(c.text), Utf8ToCp1250(c.typed)[0]);
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, got)), c.expected) << "'" << c.text << "' + " << c.typed;
    }
}
