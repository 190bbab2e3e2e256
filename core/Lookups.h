#pragma once
// Names and lists read from the code tables for display. Texts are
// Windows-1250.
#include <string>
#include <vector>

class TmySQLDatabase;

// table_nev of the row whose key column (named like the table) is id, on the
// shared connection or on database; defaultValue when there is no such row,
// "" when the name is NULL.
std::string LookupName(int id, const std::string& table, const std::string& defaultValue);
std::string LookupName(TmySQLDatabase& database, int id, const std::string& table, const std::string& defaultValue);
// Appends column 1 of every row of sql (run on QryDirect, the shared
// connection) to list, which is not cleared.
void FillListFromSql(std::vector<std::string>& list, const std::string& sql);
