#include <gtest/gtest.h>

#include "CodePage.h"

TEST(CodePage, HungarianLettersMapToTheirWindows1250Bytes) {
    // Every accented letter of Hungarian, both cases, with its byte.
    const struct {
        const char* utf8;
        unsigned char byte;
    } letters[] = {{"á", 0xE1}, {"é", 0xE9}, {"í", 0xED}, {"ó", 0xF3}, {"ö", 0xF6}, {"ő", 0xF5},
                   {"ú", 0xFA}, {"ü", 0xFC}, {"ű", 0xFB}, {"Á", 0xC1}, {"É", 0xC9}, {"Í", 0xCD},
                   {"Ó", 0xD3}, {"Ö", 0xD6}, {"Ő", 0xD5}, {"Ú", 0xDA}, {"Ü", 0xDC}, {"Ű", 0xDB}};
    for (const auto& l : letters) {
        const std::string cp = Utf8ToCp1250(l.utf8);
        ASSERT_EQ(cp.size(), 1u) << l.utf8;
        EXPECT_EQ(static_cast<unsigned char>(cp[0]), l.byte) << l.utf8;
        EXPECT_EQ(ToUtf8(cp), l.utf8);
        EXPECT_EQ(Utf16ToCp1250(Cp1250ToUtf16(cp)), cp);
    }
    EXPECT_EQ(ToUtf8(Utf8ToCp1250("Árvíztűrő tükörfúrógép €")), "Árvíztűrő tükörfúrógép €");
}

TEST(CodePage, EveryByteSurvivesTheRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
    EXPECT_EQ(Utf16ToCp1250(Cp1250ToUtf16(all)), all);
}

TEST(CodePage, WhatWindows1250CannotHoldBecomesAQuestionMark) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"õ", "?"},               // Estonian o-tilde: not in the code page
        {"Привет", "??????"},     // Cyrillic
        {"a😀b", "a?b"},           // outside the BMP: one character, one '?'
        {"x\xC3", "x?"},          // cut-off sequence
        {"\xFF\xFE", "??"},       // bytes that never start UTF-8
        {"\xC0\xAF", "??"},       // overlong encoding of '/'
        {"\xED\xA0\x80", "???"},  // encoded surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1250(c.utf8), c.expected) << c.utf8;
    EXPECT_EQ(Utf16ToCp1250(u"õ\U0001F600"), "??");
}
