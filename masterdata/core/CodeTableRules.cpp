/*
 * Derives every statement of the generic code-table windows from the table name alone. The windows
 * check that name with IsPlainTableName because it goes into the text unquoted, while text keys
 * are quoted with SqlQuote.
 */
#include "CodeTableRules.h"

#include "SqlLiteral.h"

std::string CodeNameField(const std::string& table) { return table + "_nev"; }

SqlLines CodeQueryLines(const std::string& table) {
    return {"SELECT * FROM " + table, "WHERE " + CodeBaseCondition(), "ORDER BY " + CodeNameField(table) + ";"};
}

// An always-true condition gives the integer-keyed list a base condition with no filter. The
// text-keyed list instead leaves out empty codes.
std::string CodeBaseCondition() { return "(1 = 1)"; }

std::string CodeDeleteSql(const std::string& table, int id) {
    return "DELETE FROM " + table + " WHERE " + table + " = " + std::to_string(id) + ";";
}

SqlLines StrCodeQueryLines(const std::string& table) {
    return {"SELECT * FROM " + table, "WHERE " + StrCodeBaseCondition(table), "ORDER BY " + table + ";"};
}

// For penznem, this gives "(penznem <> '')".
std::string StrCodeBaseCondition(const std::string& table) { return "(" + table + " <> '')"; }

std::string StrCodeSearchColumns(const std::string& table) { return table + ";" + CodeNameField(table); }

std::string StrCodeDeleteSql(const std::string& table, const std::string& key) {
    return "DELETE FROM " + table + " WHERE " + table + " = " + SqlQuote(Variant(key)) + ";";
}

char FirstLetterCapital(const std::string& text, char typed) {
    // Only the ASCII letters a to z are raised. For example, 'k' typed into "" gives 'K', 'k'
    // typed into "A" stays 'k', and an accented letter always stays as typed.
    if (text.empty() && typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
    return typed;
}

bool IsPlainTableName(const std::string& table) {
    // For example, "penznem" and "fiz_2" pass, while "", "2x", "Penznem" and "a-b" fail.
    if (table.empty() || table[0] < 'a' || table[0] > 'z') return false;
    for (const char c : table)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}
