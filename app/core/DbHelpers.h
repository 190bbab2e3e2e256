#pragma once
// Small routines every window uses to talk to the database without a dataset
// of its own. Except the dump writer and the line writer they all work on the
// main window's shared connection (set once at start-up with
// SetSharedDatabase) and its forward-only query QryDirect; they never open a
// connection of their own. Errors of the connection layer and of files are not
// caught here: they reach the caller. Texts are Windows-1250.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "TDateTime.h"

class TmySQLDatabase;
class TmySQLDataSet;
class TmySQLDirectQuery;
class TmySQLTable;
class TFieldFormats;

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
// Today's date on the server.
TDateTime ServerDate();
// MAX(column) + 1 of table (table defaults to column); 1 for an empty table.
int NextId(const std::string& column, const std::string& table = {});
// table_nev of the row whose key column (named like the table) is id;
// defaultValue when there is no such row, "" when the name is NULL.
std::string LookupName(int id, const std::string& table, const std::string& defaultValue);
// Appends column 1 of every row of sql (run on QryDirect) to list, which is
// not cleared.
void FillListFromSql(std::vector<std::string>& list, const std::string& sql);
// "record count: current record number".
std::string RecordPosText(const TmySQLDataSet& dataSet);
// Every floating-point field of query whose tag in formats is 0 gets the
// display format AppState.FormatFt, tag 1 AppState.FormatDb; the others are
// left as they are. The datasets carry no tag or display format of their own,
// so formats (kept beside the dataset by its window) holds both.
void ApplyNumberFormats(const TmySQLDataSet& query, TFieldFormats& formats);

// Rows of dataset as delimited lines, appended to lines (see DataSetToLines.cpp).
// excluded: ";"-separated field names to leave out. Every line ends with the
// separator. The dataset is left on its last row.
void DataSetToLines(TmySQLDataSet& dataSet, std::vector<std::string>& lines, bool withHeader,
                    bool withRowNumbers, bool toUtf8, char separator, const std::string& excluded);

// Progress of the dump: called before each table with its position (from 0)
// and the number of tables, and once with (0, count) at the end.
using DumpProgress = std::function<void(int position, int count)>;
// Writes a data-only SQL script (TRUNCATE and INSERT IGNORE per table, views
// left out, Windows-1250, CR LF, no byte-order mark) of every table of the
// database table is attached to, into fileName. A file error is thrown.
void DumpDatabase(TmySQLTable& table, const std::string& fileName, const DumpProgress& progress = {});
// The INSERT IGNORE statements of one table, lines joined with CR LF, without
// a final line end; "" for an empty table. A large table is split into several
// statements, each with the same header line.
std::string DumpTableInserts(TmySQLTable& table, const std::string& name);
