#pragma once
// Texts of the statements that row editing sends: literals of values by their
// column's kind, the escape rule, and the INSERT, UPDATE and DELETE shapes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TmySQLField.h"
#include "Variant.h"

class TmySQLStatementBuilder {
public:
    // serverVersion decides backquoting (from 3.23.7 on). Text goes into the
    // statement as program text: the engine converts the whole statement to
    // the database code table once, on its way out.
    explicit TmySQLStatementBuilder(unsigned long serverVersion) : serverVersion_(serverVersion) {}

    // NUL, TAB, LF, CR become \0 \t \n \r; quotes and backslash get a backslash.
    static std::string Escape(std::string_view text);

    // A table or column name in backquotes, unless it holds one already or the
    // server is too old for them.
    std::string QuoteName(const std::string& name) const;

    // The literal of a non-NULL value. forInsert writes SET columns as their
    // bit mask. Throws "Data size exceeds maximum blob field size" for a memo
    // or byte object longer than its column.
    std::string Literal(const TmySQLField& field, const Variant& value, bool forInsert) const;

    // One term of a key condition; the column name is already quoted.
    std::string KeyTerm(const std::string& column, const TmySQLField& field, const Variant& value) const;

    using Pairs = std::vector<std::pair<std::string, std::string>>;  // column, literal
    static std::string Insert(const std::string& table, const Pairs& values);
    // Assignments are "column=literal" ("=NULL" for a NULL literal).
    static std::string Update(const std::string& table, const Pairs& assignments,
                              const std::vector<std::string>& keyTerms);
    static std::string Delete(const std::string& table, const std::vector<std::string>& keyTerms);
    static std::string JoinKeyTerms(const std::vector<std::string>& keyTerms);

    // The bit mask of a SET value: 1 << position of every member found in the
    // column's list (case-insensitive), added up.
    static unsigned long long SetMask(const std::vector<std::string>& members, std::string_view value);
    // 'n' or 'f' for false, 't' or 'y' for true, by the ENUM's two letters.
    static char BooleanLetter(const std::vector<std::string>& enumValues, bool value);
    // The shortest text that reads back as the same double, "." for decimals,
    // so a key condition on a float column matches the row it was read from.
    static std::string FloatLiteral(double value);
    // Bytes as a hexadecimal literal (X'..'), which no text conversion alters;
    // '' for none.
    static std::string BinaryLiteral(std::string_view bytes);

private:
    unsigned long serverVersion_;
};
