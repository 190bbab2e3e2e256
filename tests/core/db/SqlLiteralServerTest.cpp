// The SQL literals as the server reads them: what SqlQuote and the search
// filters build must mean exactly the text that went in.
#include <gtest/gtest.h>

#include <cstdio>

#include "SearchFilter.h"
#include "SqlLiteral.h"
#include "TestServer.h"

namespace {

std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[3];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += buf;
    }
    return out;
}

const char* const kTexts[] = {
    "O'Brien\n",       "'",    "''",    "\\", "\\'",  "'\\",       "a\\", "100%_kesz", "'; DROP TABLE t; --",
    "x\\' OR 1=1 -- ", "\r\n", "\\\\'", "\"", "x)(y", "tab\there",
};

class SqlLiteralServer : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = CreateTestDatabase("app_sql");
        RunSqlText(db_, "CREATE TABLE t (id INT PRIMARY KEY, a VARCHAR(100), b VARCHAR(100));");
    }
    void TearDown() override { DropTestDatabase(db_); }
    std::string db_;
};

}  // namespace

TEST_F(SqlLiteralServer, TheServerReadsBackExactlyTheText) {
    std::string inserts;
    int id = 0;
    for (const char* text : kTexts) {
        ++id;
        EXPECT_EQ(QuerySqlText(db_, "SELECT " + SqlQuote(Variant(text)) + " = BINARY UNHEX('" + Hex(text) + "');"),
                  "1\n")
            << text;
        inserts += "INSERT INTO t VALUES (" + SqlInt(Variant(id)) + ", " + SqlQuote(Variant(text)) + ", 'zzz');\n";
    }
    RunSqlText(db_, inserts);
    EXPECT_EQ(QuerySqlText(db_, "SELECT COUNT(*) FROM t;"), std::to_string(id) + "\n");

    // Each text finds its own row (and, where its "%" or "_" act as
    // wildcards, perhaps others, never none).
    id = 0;
    for (const char* text : kTexts) {
        ++id;
        const std::string hit = QuerySqlText(db_, "SELECT COUNT(*) FROM t WHERE id = " + std::to_string(id) + " AND " +
                                                      SearchFilter("b;a", text, false) + ";");
        EXPECT_EQ(hit, "1\n") << text;
    }
    EXPECT_EQ(
        QuerySqlText(db_, "SELECT COUNT(*) FROM t WHERE id > 0" + SearchFilterWords("a;b", "O'Brien zzz", true) + ";"),
        "1\n");
}
