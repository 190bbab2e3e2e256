// Literal forms and statement shapes of row editing, without a server.
#include <gtest/gtest.h>

#include "CodeTable.h"
#include "EDatabaseError.h"
#include "TmySQLStatementBuilder.h"

namespace {

// Builds a column description with no server behind it. Type, enum values, flags and declared
// length go straight into the field, and only a column given SET_FLAG also gets MYSQL_TYPE_STRING
// as its server type.
TmySQLField Column(TFieldType type, std::vector<std::string> values = {}, unsigned flags = 0,
                   unsigned long length = 0) {
    TmySQLField f;
    f.DataType = type;
    f.EnumValues = std::move(values);
    f.ServerFlags = flags;
    f.ServerLength = length;
    if (flags & SET_FLAG) f.ServerType = MYSQL_TYPE_STRING;
    return f;
}

}  // namespace

TEST(RowEditLiteral, LiteralsByColumnKind) {
    const TmySQLStatementBuilder b(101100);
    struct Case {
        TmySQLField field;
        Variant value;
        bool forInsert;
        std::string literal;
    };
    // EncodeDate gives a day with no time part, so adding EncodeTime below yields a full date and
    // time.
    const TDateTime day = EncodeDate(2024, 3, 5);
    // In the boolean cases the spelling follows the first enum value, lowercased: a first value of
    // Y or N gives 'y' or 'n', and a first value of t gives 't' or 'f' even when the second value
    // is n. For an insert, a SET value sums member bits by position and ignores case: C is 4, a is
    // 1, x matches nothing, so 5. Outside an insert the text stays quoted. A time with no date
    // part writes the zero datetime, and an empty blob is '' rather than X''.
    const std::vector<Case> cases = {
        {Column(TFieldType::ftInteger), Variant(-42), false, "-42"},
        {Column(TFieldType::ftLargeint), Variant(9007199254740993LL), false, "9007199254740993"},
        {Column(TFieldType::ftFloat), Variant(1234.5), false, "1234.5"},
        // Every digit a double needs to read back as itself: a key condition
        // on the value as read must match its row.
        {Column(TFieldType::ftFloat), Variant(0.1 + 0.2), false, "0.30000000000000004"},
        {Column(TFieldType::ftFloat), Variant(1234567.89), false, "1234567.89"},
        {Column(TFieldType::ftFloat), Variant(1e20), false, "1e+20"},
        {Column(TFieldType::ftFloat), Variant(-2.5e-12), false, "-2.5e-12"},
        {Column(TFieldType::ftDate), Variant::FromDateTime(day), false, "'2024-03-05'"},
        {Column(TFieldType::ftDate), Variant::FromDateTime(0), false, "'0000-00-00'"},
        {Column(TFieldType::ftTime), Variant::FromDateTime(EncodeTime(7, 8, 9)), false, "'07:08:09'"},
        {Column(TFieldType::ftTime), Variant::FromDateTime(0), false, "'00:00:00'"},
        {Column(TFieldType::ftDateTime), Variant::FromDateTime(day + EncodeTime(13, 0, 1)), false,
         "'2024-03-05 13:00:01'"},
        {Column(TFieldType::ftDateTime), Variant::FromDateTime(EncodeTime(13, 0, 1)), false, "'0000-00-00 00:00:00'"},
        {Column(TFieldType::ftBoolean, {"Y", "N"}), Variant(true), false, "'y'"},
        {Column(TFieldType::ftBoolean, {"N", "Y"}), Variant(false), false, "'n'"},
        {Column(TFieldType::ftBoolean, {"t", "f"}), Variant(true), false, "'t'"},
        {Column(TFieldType::ftBoolean, {"t", "f"}), Variant(false), false, "'f'"},
        {Column(TFieldType::ftBoolean, {"t", "n"}), Variant(false), false, "'f'"},
        {Column(TFieldType::ftString), Variant(std::string("a'b\"c\\d\0e\tf\ng\rh", 15)), false,
         "'a\\'b\\\"c\\\\d\\0e\\tf\\ng\\rh'"},
        {Column(TFieldType::ftString, {"a", "b", "c"}, SET_FLAG), Variant("C,a,x"), true, "5"},
        {Column(TFieldType::ftString, {"a", "b", "c"}, SET_FLAG), Variant("C,a"), false, "'C,a'"},
        {Column(TFieldType::ftMemo, {}, 0, 4), Variant("abcd"), false, "'abcd'"},
        {Column(TFieldType::ftBlob, {}, 0, 4), Variant(std::string("\x01\0'", 3)), false, "X'010027'"},
        {Column(TFieldType::ftBlob, {}, 0, 4), Variant(std::string()), false, "''"},
    };
    // All cases share one EXPECT, so streaming the value's text names the failing case.
    for (const auto& c : cases) EXPECT_EQ(b.Literal(c.field, c.value, c.forInsert), c.literal) << c.value.AsString();

    // The memo declared with length 4 took four bytes above and must raise on five. FAIL is
    // reached only if nothing is thrown.
    try {
        b.Literal(Column(TFieldType::ftMemo, {}, 0, 4), Variant("abcde"), false);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Data size exceeds maximum blob field size");
    }
}

TEST(RowEditLiteral, TextStaysProgramTextAndBytesTravelAsHex) {
    // The engine converts the whole statement once; a literal converted here
    // too would reach the server converted twice.
    const TmySQLStatementBuilder b(101100);
    // The bytes come back inside the quotes exactly as given, with no conversion applied to the
    // literal.
    EXPECT_EQ(b.Literal(Column(TFieldType::ftString), Variant("\x9A\xF5"), false), "'\x9A\xF5'");  // š ő
    EXPECT_EQ(b.Literal(Column(TFieldType::ftMemo), Variant("\x9A"), false), "'\x9A'");
    // Byte objects must survive that conversion untouched.
    EXPECT_EQ(b.Literal(Column(TFieldType::ftBlob), Variant("\x9A\xFF"), false), "X'9AFF'");
}

TEST(RowEditLiteral, KeyTermsAndStatementShapes) {
    const TmySQLStatementBuilder b(101100);
    // With 101100 names are wrapped in backticks, but an already quoted qualified name is left
    // alone. With 32306 names stay bare.
    EXPECT_EQ(b.QuoteName("iktato"), "`iktato`");
    EXPECT_EQ(b.QuoteName("`db`.`t`"), "`db`.`t`");
    EXPECT_EQ(TmySQLStatementBuilder(32306).QuoteName("iktato"), "iktato");
    // A NULL key value compares with '' against a NOT NULL column, while a nullable column gets IS
    // NULL.
    EXPECT_EQ(b.KeyTerm("`a`", Column(TFieldType::ftString, {}, NOT_NULL_FLAG), Variant()), "`a`=''");
    EXPECT_EQ(b.KeyTerm("`a`", Column(TFieldType::ftString), Variant()), "`a` IS NULL");
    EXPECT_EQ(b.KeyTerm("`a`", Column(TFieldType::ftInteger), Variant(17)), "`a`=17");
    // Insert and Update join their pairs with ", ", and Update and Delete join conditions with "
    // AND ". Names and literals are taken already quoted.
    EXPECT_EQ(TmySQLStatementBuilder::Insert("`t`", {{"`a`", "1"}, {"`b`", "'x'"}}),
              "INSERT INTO `t` (`a`, `b`) VALUES (1, 'x')");
    EXPECT_EQ(TmySQLStatementBuilder::Update("`t`", {{"`a`", "1"}, {"`b`", "NULL"}}, {"`id`=1", "`k`='x'"}),
              "UPDATE `t` SET `a`=1, `b`=NULL WHERE `id`=1 AND `k`='x'");
    EXPECT_EQ(TmySQLStatementBuilder::Delete("`t`", {"`id`=1"}), "DELETE FROM `t` WHERE `id`=1");
}
