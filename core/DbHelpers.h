#pragma once
// Small routines every window uses to talk to the database without a dataset
// of its own. Except the dump writer and the line writer they all work on the
// main window's shared connection (set once at start-up with
// SetSharedDatabase) and its forward-only query QryDirect; they never open a
// connection of their own. Errors of the connection layer and of files are not
// caught here: they reach the caller. Texts are Windows-1250.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "TDateTime.h"

class TmySQLDatabase;
class TmySQLDataSet;
class TmySQLDirectQuery;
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

// Rows of dataset, from the first, as delimited lines appended to lines: with
// withHeader first a line of the field names; each row line starts with its
// number (from 1) when withRowNumbers; values are the fields' display texts
// with every ";" turned into ",". Every name and value is followed by the
// separator; toUtf8 converts each line to UTF-8. excluded: ";"-separated
// field names left out ("" for none). The dataset is left after its last row.
void DataSetToLines(TmySQLDataSet& dataSet, std::vector<std::string>& lines, bool withHeader,
                    bool withRowNumbers, bool toUtf8, char separator, const std::string& excluded);

// DumpDatabase and DumpTableInserts, the data-only SQL script.
#include "DatabaseDump.h"
