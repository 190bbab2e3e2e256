// The letters whose bytes differ between Windows-1250 and latin2 (š ž ś ź ť ą
// ľ and capitals) through every way the layer writes and reads text: stored
// as the server's own CONVERT(... USING latin2) of the same letters, read
// back byte for byte, found by a search. A character latin2 cannot hold is
// refused before anything reaches the server.
#include <gtest/gtest.h>

#include "CodeTable.h"
#include "DataSetTestSupport.h"
#include "EDatabaseError.h"
#include "HostileInput.h"
#include "TmySQLDirectQuery.h"
#include "TmySQLQuery.h"
#include "TmySQLTable.h"

namespace {

// UTF-8 (the test source) to the program's Windows-1250.
std::string Program(std::string_view utf8) { return Cp1250(std::string(utf8)); }

class CodePageRoundTrip : public DataSetTest {
protected:
    void SetUp() override {
        DataSetTest::SetUp();
        Sql("CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, nev VARCHAR(100) NULL,"
            " megj TEXT NULL, kep BLOB NULL) CHARACTER SET latin2 COLLATE latin2_hungarian_ci;");
        db_->Open();
    }

    // True when row id holds, byte for byte, the server's own latin2 form of
    // the UTF-8 text.
    bool StoredAsLatin2(int id, const char* column, std::string_view utf8) {
        return Scalar("SELECT HEX(" + std::string(column) + ") = HEX(CONVERT(_utf8mb4'" + std::string(utf8) +
                      "' USING latin2)) FROM t WHERE id = " + std::to_string(id)) == "1";
    }
};

TEST_F(CodePageRoundTrip, EveryWritePathStoresLatin2AndReadsBackTheProgramText) {
    const std::string_view utf8 = hostile::kMixedSubject;
    const std::string text = Program(utf8);
    ASSERT_EQ(text.find('?'), std::string::npos);

    // A statement the program builds itself.
    db_->ExecuteSql("INSERT INTO t (id, nev, megj) VALUES (1, '" + text + "', '" + text + "')");
    // A query parameter.
    TmySQLQuery insert("Qry");
    insert.SetDatabase(db_.get());
    insert.SetSQL("INSERT INTO t (id, nev) VALUES (2, :nev)");
    insert.ParamByName("nev").Value = Variant(text);
    insert.ExecuteStatement();
    // The table editor's generated INSERT and UPDATE.
    TmySQLTable tbl("Tbl");
    tbl.SetDatabase(db_.get());
    tbl.SetTableName("t");
    tbl.Open();
    tbl.Insert();
    tbl.Field("id").SetAsInteger(3);
    tbl.Field("nev").SetAsString(text);
    tbl.Field("megj").SetAsString(text);
    tbl.Post();
    ASSERT_TRUE(tbl.Locate("id", Variant(1), {}));
    tbl.Edit();
    tbl.Field("megj").SetAsString(text + "!");
    tbl.Post();

    for (int id : {1, 2, 3}) EXPECT_TRUE(StoredAsLatin2(id, "nev", utf8)) << id;
    EXPECT_TRUE(StoredAsLatin2(3, "megj", utf8));
    EXPECT_EQ(Scalar("SELECT HEX(megj) = HEX(CONVERT(_utf8mb4'" + std::string(utf8) +
                     "!' USING latin2)) FROM t WHERE id = 1"),
              "1");

    // Read back through a dataset and through the scalar helpers.
    TmySQLQuery read("Qry");
    read.SetDatabase(db_.get());
    read.SetSQL("SELECT nev FROM t ORDER BY id");
    read.Open();
    for (; !read.Eof(); read.Next()) EXPECT_EQ(read.Field("nev").AsString(), text);
    EXPECT_EQ(db_->ScalarTextOr("SELECT nev FROM t WHERE id = 2", ""), text);
}

TEST_F(CodePageRoundTrip, ASearchForDifferingLettersFindsTheRow) {
    db_->ExecuteSql("INSERT INTO t (id, nev) VALUES (1, '" + Program(hostile::kSubject) + "'), (2, 'plain')");
    for (std::string_view typed : {"šťav", "ŠŤAV", "ąś", "Žiar"}) {
        EXPECT_EQ(db_->ScalarTextOr("SELECT GROUP_CONCAT(id) FROM t WHERE nev LIKE '%" + Program(typed) + "%'", ""),
                  "1")
            << typed;
    }
}

TEST_F(CodePageRoundTrip, ADifferingLetterAtEveryPositionOfAPlainBlockIsConverted) {
    // Rows are converted eight bytes at a time, skipping blocks without a
    // high byte; a letter at any place of such a block must still be seen.
    std::vector<std::string> texts;
    for (size_t at = 0; at < 24; ++at) {
        std::string s = "Kovacs Skoda Kft. Bt Zrt";
        s[at] = '\x9A';  // š
        texts.push_back(s);
        db_->ExecuteSql("INSERT INTO t (id, nev) VALUES (" + std::to_string(at + 1) + ", '" + s + "')");
    }
    TmySQLQuery read("Qry");
    read.SetDatabase(db_.get());
    read.SetSQL("SELECT nev FROM t ORDER BY id");
    read.Open();
    for (const std::string& expected : texts) {
        ASSERT_FALSE(read.Eof());
        EXPECT_EQ(read.Field("nev").AsString(), expected);
        read.Next();
    }
}

TEST_F(CodePageRoundTrip, BytesOfABlobAreNotConverted) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    TmySQLTable tbl("Tbl");
    tbl.SetDatabase(db_.get());
    tbl.SetTableName("t");
    tbl.Open();
    tbl.Insert();
    tbl.Field("id").SetAsInteger(1);
    tbl.Field("kep").SetAsString(bytes);
    tbl.Post();
    std::string hex;
    for (int b = 0; b < 256; ++b) {
        static const char* digits = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    EXPECT_EQ(Scalar("SELECT HEX(kep) FROM t WHERE id = 1"), hex);
}

TEST_F(CodePageRoundTrip, ACharacterLatin2CannotHoldIsRefusedAndNothingIsStored) {
    for (std::string_view utf8 : {"€", "„idézet”", "…", "–", "©"}) {
        const std::string text = Program("Ár: 100 ") + Program(utf8);
        try {
            db_->ExecuteSql("INSERT INTO t (nev) VALUES ('" + text + "')");
            ADD_FAILURE() << utf8;
        } catch (const ETextNotStorable& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("\"" + std::string(1, e.Character()) + "\""), std::string::npos);
            EXPECT_NE(message.find("latin2"), std::string::npos);
            EXPECT_EQ(Program(utf8).find(e.Character()), 0u) << "names the first character refused ";
        }
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM t"), "0");
    EXPECT_EQ(db_->ScalarIntOr("SELECT 40 + 2", 0), 42) << "the connection is still usable";
}

TEST_F(CodePageRoundTrip, AQuoteStaysInsideItsLiteralWhateverTheServerMode) {
    // A session put into NO_BACKSLASH_ESCAPES and then re-opened (as after a
    // lost connection) is back in a mode where \' escapes the quote.
    db_->ExecuteSql("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')");
    const unsigned long thread = db_->Engine()->ThreadId();
    Sql("KILL " + std::to_string(thread) + ";");
    try {
        db_->ExecuteSql("SELECT 1");
    } catch (const std::exception&) {
        // the lost connection is reported once
    }
    db_->ExecuteSql("INSERT INTO t (id, nev) VALUES (1, 'O\\'Brien \\\\ x'), (2, 'other')");
    EXPECT_EQ(db_->ScalarTextOr("SELECT nev FROM t WHERE id = 1", ""), "O'Brien \\ x");
    EXPECT_EQ(db_->ScalarTextOr("SELECT @@SESSION.sql_mode LIKE '%NO_BACKSLASH_ESCAPES%'", ""), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM t"), "2");
}

}  // namespace
