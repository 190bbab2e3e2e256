#pragma once
// The schema version this program was written for. A database of another
// version is opened anyway, after a warning.
#include <string>

inline constexpr const char* kProgramSchemaVersion = "20.0.0.55";

// The warning shown when the database's version differs (an empty version
// included: an empty verzio table).
std::string VersionWarningText(const std::string& databaseVersion);

// The largest verzio value on the shared connection, "" when the table is
// empty; warns when it is not exactly the program's version.
void CheckSchemaVersion();
