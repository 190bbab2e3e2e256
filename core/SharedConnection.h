#pragma once
// The main window's shared connection (set once at start-up with
// SetSharedDatabase) and the scalar queries on it, for code that is given no
// connection of its own; a window that is given one runs its statements on
// it (TmySQLDatabase::ExecuteSql, ScalarIntOr, ScalarTextOr, or the helpers
// below that take the connection). Nothing here opens a connection. Errors of
// the connection layer are not caught: they reach the caller. Texts are
// Windows-1250.
#include <cstdint>
#include <string>

#include "TDateTime.h"

class TmySQLDatabase;
class TmySQLDirectQuery;

// The shared connection the helpers work on; the main window sets it when it
// starts and clears it (nullptr) before the connection goes away. Setting it
// also attaches QryDirect to it.
void SetSharedDatabase(TmySQLDatabase* database);
// Throws std::logic_error when no shared connection was set.
TmySQLDatabase& SharedDatabase();
// The forward-only query on the shared connection (closed between uses).
TmySQLDirectQuery& QryDirect();

// Runs one statement (or several separated by ";"); the affected rows.
std::int64_t ExecSql(const std::string& sql);
// First column of the first row: defaultValue only when there is no row;
// NULL gives 0 / "" / day 0.
int QueryInt(const std::string& sql, int defaultValue);
std::string QueryStr(const std::string& sql, const std::string& defaultValue);
TDateTime QueryDateTime(const std::string& sql, TDateTime defaultValue);
// Today's date on the server (the shared connection, or database).
TDateTime ServerDate();
TDateTime ServerDate(TmySQLDatabase& database);
// MAX(column) + 1 of table (table defaults to column); 1 for an empty table.
int NextId(const std::string& column, const std::string& table = {});
int NextId(TmySQLDatabase& database, const std::string& column, const std::string& table = {});
