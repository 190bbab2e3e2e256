#pragma once
// Rules of the generic code-table windows that need no window. Every code
// table T has the key column T and the name column T_nev; the integer-keyed
// tables (csoport, tipus, ugyintezo, projekt, munkaszam) get their keys from
// the server, the text-keyed one (penznem) from the user. Texts are
// Windows-1250.
#include <string>

#include "SqlText.h"

// T + "_nev".
std::string CodeNameField(const std::string& table);

// Integer-keyed: "SELECT * FROM T" / "WHERE (1 = 1)" / "ORDER BY T_nev;".
SqlLines CodeQueryLines(const std::string& table);
std::string CodeBaseCondition();
std::string CodeDeleteSql(const std::string& table, int id);

// Text-keyed: "SELECT * FROM T" / "WHERE (T <> '')" / "ORDER BY T;"; a row
// with an empty key is never listed.
SqlLines StrCodeQueryLines(const std::string& table);
std::string StrCodeBaseCondition(const std::string& table);
// The search columns "T;T_nev".
std::string StrCodeSearchColumns(const std::string& table);
std::string StrCodeDeleteSql(const std::string& table, const std::string& key);

// The character typed into a code name: a first letter a-z typed into an
// empty name becomes its capital; everything else stays as typed.
char FirstLetterCapital(const std::string& text, char typed);

// True for a table name the windows may build statements from: lower-case
// letters, digits and "_" only, starting with a letter.
bool IsPlainTableName(const std::string& table);
