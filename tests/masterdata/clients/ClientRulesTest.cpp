#include <gtest/gtest.h>

#include "ClientRules.h"
#include "CodePage.h"

TEST(ClientRulesTest, QueryDeleteAndPostcodeStatements) {
    EXPECT_EQ(ClientQueryLines(), (SqlLines{"SELECT * FROM vw_ugyfel", "WHERE ugyfel > 0", "ORDER BY ugyfel_nev;"}));
    EXPECT_EQ(ClientBaseCondition(), "(ugyfel > 0)");
    EXPECT_EQ(ClientSearchColumns(), "ugyfel_nev;ui;cimstr;telefon");
    EXPECT_EQ(ClientDeleteSql(42),
              "DELETE FROM ugyfel WHERE ugyfel = 42 AND NOT EXISTS (SELECT 1 FROM iktato WHERE ugyfel = 42);");

    EXPECT_EQ(PostcodeTownSql("8200"), "SELECT varos FROM irsz WHERE irsz='8200';");
    EXPECT_EQ(PostcodeTownSql("82'0"), "SELECT varos FROM irsz WHERE irsz='82''0';");
    // A backslash must not escape the closing quote.
    EXPECT_EQ(PostcodeTownSql("82\\'"), "SELECT varos FROM irsz WHERE irsz='82\\\\''';");
    EXPECT_EQ(PostcodeTownSql(""), "SELECT varos FROM irsz WHERE irsz='';");
}

TEST(ClientRulesTest, TypedCharacterStartingAWordBecomesACapital) {
    struct Case {
        const char* text;  // UTF-8, before the key
        int caret;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"", 0, "k", "K"},
        {"", 0, "á", "Á"},
        {"Kis ", 4, "é", "É"},
        {"Kis ", 4, "í", "Í"},
        {"Kis ", 4, "ó", "Ó"},
        {"Kis ", 4, "ö", "Ö"},
        {"Kis ", 4, "ő", "Ő"},
        {"Kis ", 4, "ú", "Ú"},
        {"Kis ", 4, "ü", "Ü"},
        {"Kis ", 4, "ű", "Ű"},
        {"Kis ", 4, "š", "Š"},
        {"Kis ", 4, "ł", "Ł"},
        {"Kis ", 4, "ž", "Ž"},
        {"Kis ", 4, "ą", "Ą"},
        {"Kis ", 4, "ľ", "Ľ"},
        // Only a space starts a word: not a hyphen, not an apostrophe.
        {"Kovács-", 7, "n", "n"},
        {"O'", 2, "b", "b"},
        // Inside a word, and at the start of a field that is not empty.
        {"Kis", 3, "s", "s"},
        {"Kis", 0, "a", "a"},
        {"Kis Béla", 4, "x", "X"},  // caret right after the space
        // Characters without a capital stay as typed.
        {"Kis ", 4, "1", "1"},
        {"Kis ", 4, "ß", "ß"},
        {"Kis ", 4, " ", " "},
        {"Kis ", 4, "Á", "Á"},
    };
    for (const Case& c : cases) {
        const std::string typed = Utf8ToCp1250(c.typed);
        ASSERT_EQ(typed.size(), 1u) << c.typed;
        const char got = CapitaliseTyped(Utf8ToCp1250(c.text), c.caret, typed[0]);
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, got)), c.expected) << "'" << c.text << "' + " << c.typed;
    }
}

TEST(ClientRulesTest, PicturesComeUpThreeToOneToOne) {
    int shown[3] = {0, 0, 0};
    for (int roll = 0; roll < ClientPictureRolls; ++roll) {
        const int picture = ClientPictureIndex(roll);
        ASSERT_GE(picture, 0);
        ASSERT_LT(picture, 3);
        ++shown[picture];
    }
    EXPECT_EQ(shown[0], 3);
    EXPECT_EQ(shown[1], 1);
    EXPECT_EQ(shown[2], 1);
}
