// The three ways text becomes an SQL literal, side by side: the statements
// the program builds (SqlQuote), the statements row editing generates
// (TmySQLStatementBuilder), and the script files the plain client loads
// (SqlScriptQuote). Each is the one rule of its kind of output.
#include <gtest/gtest.h>

#include <string>

#include "DatabaseDump.h"
#include "SqlLiteral.h"
#include "TmySQLStatementBuilder.h"

TEST(SqlEscaping, OneRulePerKindOfOutput) {
    struct Case {
        std::string text;
        std::string statement;  // SqlQuote
        std::string rowEdit;    // row editing's string literal
        std::string script;     // data-only backup script
    };
    const Case cases[] = {
        {"plain", "'plain'", "'plain'", "'plain'"},
        {"O'Brien", "'O''Brien'", "'O\\'Brien'", "'O''Brien'"},
        {"say \"hi\"", "'say \"hi\"'", "'say \\\"hi\\\"'", "'say \"hi\"'"},
        {"C:\\Sz\\", "'C:\\\\Sz\\\\'", "'C:\\\\Sz\\\\'", "'C:\\\\Sz\\\\'"},
        {"a\r\nb", "'a\\r\\nb'", "'a\\r\\nb'", "'a\\r\\nb'"},
        {"tab\there", "'tab\there'", "'tab\\there'", "'tab\there'"},
        {std::string("nul\0byte", 8), std::string("'nul\0byte'", 10), "'nul\\0byte'", "'nul\\0byte'"},
        {"a\x1a"
         "b",
         "'a\x1a"
         "b'",
         "'a\x1a"
         "b'",
         "'a\\Zb'"},
        {"a -- b /* c */ #d", "'a -- b /* c */ #d'", "'a -- b /* c */ #d'", "'a -- b /* c */ #d'"},
        {"\x9A\x9D", "'\x9A\x9D'", "'\x9A\x9D'", "'\x9A\x9D'"},  // program text: converted once, later
    };
    const TmySQLStatementBuilder builder(101100);
    TmySQLField column;
    column.DataType = TFieldType::ftString;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlQuote(Variant(c.text)), c.statement);
        EXPECT_EQ(builder.Literal(column, Variant(c.text), false), c.rowEdit);
        EXPECT_EQ(SqlScriptQuote(c.text), c.script);
    }
}
