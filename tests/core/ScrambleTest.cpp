/*
 * Checks the reversible scrambling used for stored text and the parsing of the semicolon-separated
 * connection string. As the tests fix it, a scrambled string is three filler bytes followed by,
 * for each input byte, that byte raised by one and then a filler byte, giving length 3 + 2n. The
 * fillers vary between calls, so two scramblings of the same text differ while both unscramble to
 * it.
 */
#include <gtest/gtest.h>

#include "ConnectionString.h"
#include "Scramble.h"

namespace {

// Filler positions are 0 to 2 and every second byte after that (4, 6, ...). Each filler must lie
// in 33..87, while data positions may hold any byte, including 0.
bool FillersInRange(const std::string& scrambled) {
    for (size_t i = 0; i < scrambled.size(); ++i) {
        const bool filler = i < 3 || (i - 3) % 2 == 1;
        const auto code = static_cast<unsigned char>(scrambled[i]);
        if (filler && (code < 33 || code > 87)) return false;
    }
    return true;
}

}  // namespace

TEST(Scramble, RoundTrips) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    // Empty text, a realistic connection string and all 256 byte values together cover the
    // 255-to-0 wrap and the non-ASCII bytes.
    for (const std::string& text :
         {std::string(), std::string("velmorasz;127.0.0.1;3306;velmora;p@ss;Demó"), everyByte}) {
        const std::string scrambled = ScrambleText(text);
        EXPECT_EQ(scrambled.size(), 3 + 2 * text.size());
        EXPECT_TRUE(FillersInRange(scrambled));
        EXPECT_EQ(UnscrambleText(scrambled), text);
    }
}

TEST(Scramble, StoredFormDetails) {
    // Each byte moves up by one, 255 wrapping to 0.
    const std::string s = ScrambleText(std::string("A\xFF", 2));
    EXPECT_EQ(s[3], 'B');
    EXPECT_EQ(s[5], '\0');
    EXPECT_EQ(UnscrambleText(""), "");
    // A string too short to hold any data byte unscrambles to empty text rather than failing.
    EXPECT_EQ(UnscrambleText("abc"), "");
    EXPECT_EQ(UnscrambleText("xyzB!"), "A");
    // Two scramblings of one text differ.
    EXPECT_NE(ScrambleText("titok"), ScrambleText("titok"));
}

TEST(ConnectionString, BothStoredFormsReadTheSame) {
    const ConnectionString c = ConnectionString::Parse("db;host;3307;user;pwd;Név");
    EXPECT_EQ(c.Database, "db");
    EXPECT_EQ(c.Host, "host");
    EXPECT_EQ(c.Port, "3307");
    EXPECT_EQ(c.User, "user");
    EXPECT_EQ(c.Password, "pwd");
    EXPECT_EQ(c.DisplayName, "Név");
    // FirstRunText leaves off the trailing ';' that StorageText adds, and Parse reads both forms
    // to the same fields.
    EXPECT_EQ(c.FirstRunText(), "db;host;3307;user;pwd;Név");
    EXPECT_EQ(c.StorageText(), "db;host;3307;user;pwd;Név;");
    const ConnectionString again = ConnectionString::Parse(c.StorageText());
    EXPECT_EQ(again.FirstRunText(), c.FirstRunText());
    EXPECT_EQ(ConnectionString::Parse("db;;abc").Port, "abc");  // checked only when connecting
    // Fields missing from the end read as empty strings.
    EXPECT_EQ(ConnectionString::Parse("db;h").DisplayName, "");
}
