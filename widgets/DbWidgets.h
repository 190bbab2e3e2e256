#pragma once
// The database helpers that drive widgets: a combo box filled from a query on
// the shared connection, and the data-only dump with a progress bar.
#include <string>

class QComboBox;
class QProgressBar;
class TmySQLTable;

// Runs sql on QryDirect and replaces the combo box's items by firstItem (when
// not empty) and column 1 of every row (NULL as ""). A combo box that only
// allows picking from its list selects its first item when it has one; an
// editable one is left without a selection (its text empty).
void FillComboFromSql(QComboBox* combo, const std::string& sql, const std::string& firstItem);

// DumpDatabase (DatabaseDump.h) with the bar's maximum set to the number of
// tables and its position moved before each table, the user interface
// processing pending events each time; the bar is back at 0 at the end.
void DumpDatabase(TmySQLTable& table, QProgressBar* progressBar, const std::string& fileName);
