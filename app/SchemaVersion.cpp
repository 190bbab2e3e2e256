/*
 * Compares the database's recorded schema version with kProgramSchemaVersion and only warns on a
 * mismatch.
 */
#include "SchemaVersion.h"

#include "CodePage.h"
#include "MessageBoxes.h"
#include "SharedConnection.h"

std::string VersionWarningText(const std::string& databaseVersion) {
    return Utf8ToCp1250("Eltérő verziók, hiba lehetséges, frissítse programját, adatbázisát\r\nadatbázis : ") +
           databaseVersion + "\r\n" + "program: " + kProgramSchemaVersion;
}

void CheckSchemaVersion() {
    const std::string version = QueryStr("SELECT MAX(verzio) FROM verzio;", "");
    // Plain text equality: any difference warns, including the "" of an empty table.
    if (version != kProgramSchemaVersion) ShowWarning(VersionWarningText(version));
}
