/*
 * Checks small text, number, Variant and date helpers against fixed cases, using CP1250 bytes
 * where accented letters appear. The cases record edge behaviour that callers rely on: field
 * numbering from one, what survives each cleaning helper, when a number reading falls back to zero
 * or a default, and how null Variants are replaced.
 */
#include <gtest/gtest.h>

#include "CodePage.h"
#include "DateUtil.h"
#include "TextUtil.h"
#include "VarConvert.h"

// Fields count from 1. An n of 0 or past the last field gives empty text, empty fields keep their
// place, and every character in separators splits.
TEST(TextUtil, SplitField) {
    const struct {
        const char* separators;
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {";", "a;b;c;d;e;f", 6, "f"},
        {";", "a;b;c;d;e;f", 7, ""},
        {";", "a;;b", 2, ""},
        {";", "a;;b", 3, "b"},
        {";", "", 1, ""},
        {";", "abc", 1, "abc"},
        {";", "a;b;", 3, ""},
        {", ", "x,y z", 3, "z"},
        {";", "a;b", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitField(c.separators, c.text, c.n), c.expected) << c.text << " #" << c.n;
}

TEST(TextUtil, CleaningHelpers) {
    EXPECT_EQ(RemoveSpaces(" 1 234 567 "), "1234567");
    EXPECT_EQ(RemoveChars("-/", "2024/03-05"), "20240305");
    EXPECT_EQ(CountChar(';', "a;b;;c"), 3);
    // Digits, minus, comma and dot survive wherever they stand, and everything else goes, spaces
    // included.
    EXPECT_EQ(KeepNumericChars("Ft -1 234,50.-"), "-1234,50.-");
}

// ExtractNumber does not keep every numeric character: an inner minus goes ("4-2" gives "42"), and
// so does a dot after a comma ("1,2.3" gives "1,23"). TextToInt gives 0 when the result is not a
// plain integer that fits an int, as "12.5", "2024." and the eleven digits show.
TEST(TextUtil, ExtractNumberAndTextToInt) {
    const struct {
        const char* text;
        const char* extracted;
        int value;
    } cases[] = {
        {"Összes", "", 0},
        {"  2024  ", "2024", 2024},
        {"12.5", "12.5", 0},
        {"-42", "-42", -42},
        {"4-2", "42", 42},
        {"1,2.3", "1,23", 0},
        {"", "", 0},
        {"-", "-", 0},
        {"2024. év", "2024.", 0},
        {"99999999999", "99999999999", 0},
        {" x7y ", "7", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractNumber(Utf8ToCp1250(c.text)), c.extracted) << c.text;
        EXPECT_EQ(TextToInt(Utf8ToCp1250(c.text)), c.value) << c.text;
    }
}

// A decimal comma or dot is read and surrounding text such as " Ft" is ignored. A thousands dot
// combined with a comma, or an inner minus, makes the whole text fall back to the default.
TEST(TextUtil, TextToFloatDefReadsTheDecimalComma) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5},  {" -3,25 Ft ", -3.25}, {"", -1}, {"   ", -1},
        {"abc", -1},    {"1.234,5", -1}, {"1-2", -1},           {"0", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToFloatDef(c.text, -1), c.expected) << c.text;
}

// Letters are lowered. Accented CP1250 letters become '_' and listed punctuation becomes '-',
// while $ . , _ ( ) stay. Bytes above 128 become '_', but byte 128 itself is kept.
TEST(TextUtil, SafeFileName) {
    EXPECT_EQ(SafeFileName(Utf8ToCp1250("Számla #12: Kovács & Fia/2024 (100%)?")),
              "sz_mla--12--kov_cs---fia-2024-(100-)-");
    // Every listed punctuation character, and the bytes above 128.
    EXPECT_EQ(SafeFileName(" !\"#$%&'*+/:?@\\.,_"), "----$----------.,_");
    EXPECT_EQ(SafeFileName(std::string("\x80\x81\xFF", 3)), std::string("\x80__", 3));
}

// A null gives the default, but text that is not a number throws instead of falling back.
// VarToFixedStr pads with spaces or cuts to the width, and a null becomes all spaces.
TEST(TextUtil, NullableConversions) {
    const Variant null;
    EXPECT_EQ(VarToStrDef(null, "x"), "x");
    EXPECT_EQ(VarToStrDef(Variant(42), "x"), "42");
    EXPECT_EQ(VarToIntDef(null, -1), -1);
    EXPECT_EQ(VarToIntDef(Variant("17"), -1), 17);
    EXPECT_THROW(VarToIntDef(Variant("abc"), -1), std::invalid_argument);
    EXPECT_DOUBLE_EQ(VarToFloatDef(null, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(VarToDateDef(Variant::FromDateTime(45000.5), 0), 45000.5);
    EXPECT_EQ(VarToFixedStr(Variant("II"), 17), "II" + std::string(15, ' '));
    EXPECT_EQ(VarToFixedStr(Variant("abcdef"), 3), "abc");
    EXPECT_EQ(VarToFixedStr(null, 4), "    ");
    EXPECT_EQ(IfThenVar(true, Variant(1), Variant()).AsInt(), 1);
    EXPECT_TRUE(IfThenVar(false, Variant(1), Variant()).IsNull());
}

TEST(TextUtil, DatesOfADay) {
    const TDateTime d = EncodeDate(2021, 1, 3);  // a Sunday, still ISO week 53 of 2020
    EXPECT_EQ(YearOfDate(d), 2021);
    EXPECT_EQ(MonthOfDate(d), 1);
    // WeekOfDate follows ISO numbering, so a day near New Year can carry the week number of the
    // year before or after.
    EXPECT_EQ(WeekOfDate(d), 53);
    EXPECT_EQ(WeekOfDate(EncodeDate(2024, 12, 30)), 1);
}
