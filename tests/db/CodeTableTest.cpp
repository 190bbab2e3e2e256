// The 8-bit code tables and the latin2 <-> Windows-1250 conversion, checked
// against the C library's iconv and through a real latin2 column.
#include <gtest/gtest.h>
#include <iconv.h>

#include "CodeTable.h"
#include "ConnectionTestSupport.h"

namespace {

// One byte through iconv; false when the target has no such character.
bool IconvByte(const char* from, const char* to, unsigned char in, unsigned char& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char source = static_cast<char>(in);
    char target = 0;
    char* sourcePtr = &source;
    char* targetPtr = &target;
    size_t sourceLeft = 1, targetLeft = 1;
    const size_t rc = iconv(cd, &sourcePtr, &sourceLeft, &targetPtr, &targetLeft);
    iconv_close(cd);
    out = static_cast<unsigned char>(target);
    return rc != static_cast<size_t>(-1) && targetLeft == 0;
}

TEST(CodeTable, CharacterSetNamesAndCodePages) {
    struct Case {
        const char* name;
        TCodeTable table;
    };
    const Case cases[] = {
        {"latin1", ctIso8859_1},   {"czech", ctIso8859_1},
        {"german1", ctIso8859_1},  {"latin2", ctIso8859_2},
        {"LATIN2", ctIso8859_2},   {"hungarian", ctIso8859_2},
        {"croat", ctIso8859_2},    {"estonia", ctIso8859_4},
        {"greek", ctIso8859_7},    {"hebrew", ctIso8859_8},
        {"danish", ctIso8859_10},  {"swe7", ctIso8859_10},
        {"win1250", ctWin1250},    {"cp1251", ctWin1251},
        {"win1251ukr", ctWin1251}, {"cp1257", ctWin1257},
        {"koi8-ru", ctKoi8R},      {"koi8_ru", ctKoi8R},
        {"latin5", ctIso8859_9},   {"utf8mb4", ctNone},
        {"cp1250", ctNone},        {"", ctNone},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeTableOfCharacterSet(c.name), c.table) << c.name;
    EXPECT_EQ(CodeTableOfCodePage(1250), ctWin1250);
    EXPECT_EQ(CodeTableOfCodePage(1258), ctWin1258);
    EXPECT_EQ(CodeTableOfCodePage(1249), ctNone);
    EXPECT_EQ(CodeTableOfCodePage(65001), ctNone);
}

TEST(CodeTable, TablesAgreeWithIconv) {
    const std::pair<TCodeTable, const char*> tables[] = {
        {ctIso8859_2, "ISO-8859-2"}, {ctWin1250, "CP1250"}, {ctWin1251, "CP1251"},
        {ctIso8859_7, "ISO-8859-7"}, {ctKoi8R, "KOI8-R"},
    };
    for (const auto& [table, name] : tables) {
        for (unsigned b = 128; b < 256; ++b) {
            // A UCS-2 code point through iconv, compared with the table.
            iconv_t cd = iconv_open("UCS-2LE", name);
            ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
            char source = static_cast<char>(b);
            unsigned char target[2] = {0, 0};
            char* sourcePtr = &source;
            char* targetPtr = reinterpret_cast<char*>(target);
            size_t sourceLeft = 1, targetLeft = 2;
            const bool ok = iconv(cd, &sourcePtr, &sourceLeft, &targetPtr, &targetLeft) != static_cast<size_t>(-1);
            iconv_close(cd);
            const unsigned expected = ok ? target[0] | (target[1] << 8) : 0;
            EXPECT_EQ(CodeTableCodePoint(table, static_cast<unsigned char>(b)), expected) << name << " byte " << b;
        }
    }
}

TEST(CodeTable, Latin2AndWindows1250ByteByByte) {
    for (unsigned b = 0; b < 256; ++b) {
        const std::string in(1, static_cast<char>(b));
        unsigned char viaIconv = 0;
        const bool has = IconvByte("ISO-8859-2", "CP1250", static_cast<unsigned char>(b), viaIconv);
        // A byte without a counterpart stays as it is.
        EXPECT_EQ(Iso88592ToCp1250(in), std::string(1, static_cast<char>(has ? viaIconv : b))) << b;
        const bool back = IconvByte("CP1250", "ISO-8859-2", static_cast<unsigned char>(b), viaIconv);
        EXPECT_EQ(Cp1250ToIso88592(in), std::string(1, static_cast<char>(back ? viaIconv : b))) << b;
    }
    // The letters that differ between the two, and the euro sign latin2 lacks.
    EXPECT_EQ(Cp1250ToIso88592("\x8A\x9A\x8E\x9E\x8C\x9C\x8F\x9F\xA5\xB9"), "\xA9\xB9\xAE\xBE\xA6\xB6\xAC\xBC\xA1\xB1");
    EXPECT_EQ(Cp1250ToIso88592("\x80"), "\x80");
    EXPECT_EQ(ConvertCodeTable("\xB9", ctIso8859_2, ctNone), "\xB9");
    EXPECT_EQ(ConvertCodeTable("\xB9", ctNone, ctWin1250), "\xB9");
    EXPECT_EQ(ConvertCodeTable("\xB9", ctIso8859_2, ctWin1250), "\x9A");
    EXPECT_TRUE(IsIdentityMap(BuildCodeTableMap(ctWin1250, ctWin1250)));
}

TEST(CodeTable, HungarianLettersRoundTripThroughALatin2Column) {
    ScopedTestDatabase database("codetable", kNoConnection);
    TmySQLDatabase db;
    ConfigureForScripts(db, database.Name());
    db.SetConnectionCharacterSet("latin2");
    db.SetConnectionCollation("latin2_hungarian_ci");
    db.Open();
    db.ExecuteSql("CREATE TABLE betuk (szoveg VARCHAR(60) CHARACTER SET latin2)");
    ASSERT_EQ(db.DatabaseCodeTable(), ctIso8859_2);
    ASSERT_TRUE(db.Engine()->ConvertsText());

    // Windows-1250 text of the program: every Hungarian letter, plus s and z
    // with caron, which sit elsewhere in latin2.
    const std::string program =
        "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB\x9A\x9E\x8A\x8E";
    // The statement carries program text; the engine converts it once.
    db.ExecuteSql("INSERT INTO betuk VALUES ('" + program + "')");
    EXPECT_EQ(db.ScalarTextOr("SELECT szoveg FROM betuk", ""), program);
    // Stored as latin2 on the server; read through UTF-8 to be sure.
    EXPECT_EQ(QuerySqlText(database.Name(), "SELECT szoveg FROM betuk;"), "áéíóöőúüűÁÉÍÓÖŐÚÜŰšžŠŽ\n");
}

}  // namespace
