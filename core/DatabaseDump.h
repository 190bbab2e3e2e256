#pragma once
// The data-only SQL script of a database: for every table (views left out) a
// line "TRUNCATE name;", the table's rows as INSERT IGNORE statements, and an
// empty line. Windows-1250 text as the program holds it, CR LF line ends, no
// byte-order mark; it refills the tables of an existing database of the same
// schema, for example with `mariadb --default-character-set=cp1250 DB < FILE`.
//
// A large table is written as several INSERT IGNORE statements, each with the
// same header line: a statement is closed before a row would take it past
// kDumpStatementBytes, so every statement stays below the smallest default
// packet limit a server has had (1 MiB) and the script reloads with the plain
// client whatever the server's settings. A single row larger than that still
// gets a statement of its own; nothing smaller can hold it.
#include <cstddef>
#include <functional>
#include <string>

class TmySQLTable;

constexpr std::size_t kDumpStatementBytes = 960 * 1024;

// Progress of the dump: called before each table with its position (from 0)
// and the number of tables, and once with (0, count) when done.
using DumpProgress = std::function<void(int position, int count)>;

// Writes the script of every table of the database table is attached to into
// fileName (created or overwritten). A file error is thrown; so are the
// connection layer's errors. table is left closed, pointing at the last table.
void DumpDatabase(TmySQLTable& table, const std::string& fileName, const DumpProgress& progress = {});

// The INSERT IGNORE statements of table name, lines joined with CR LF and no
// final line end; "" for an empty table. table is closed before and after.
std::string DumpTableInserts(TmySQLTable& table, const std::string& name);

// Text as a literal of a script file that the plain client loads: in single
// quotes, quotes doubled, backslash, CR, LF, NUL and Ctrl+Z escaped (the
// client refuses a raw NUL and some systems stop reading at Ctrl+Z).
std::string SqlScriptQuote(const std::string& text);
