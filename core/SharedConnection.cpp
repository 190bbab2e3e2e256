/*
 * Holds the process-wide connection pointer and one named forward-only query bound to it. The
 * scalar helpers go through SharedDatabase, which throws when no connection is set. Date reads go
 * through a text read so that an empty result and a NULL value can be told apart. NextId derives
 * the next key from the current maximum.
 */
#include "SharedConnection.h"

#include <stdexcept>

#include "TmySQLDatabase.h"
#include "TmySQLDirectQuery.h"

namespace {

// The pointer is not owned: the caller keeps the connection alive and resets this to nullptr
// before the connection goes away.
TmySQLDatabase* sharedDatabase = nullptr;

TDateTime ScalarDateTime(TmySQLDatabase& database, const std::string& sql, TDateTime defaultValue) {
    // Read as text so that a row holding NULL (or no date) gives 0 rather
    // than the default, which belongs to the query without a row.
    bool found = false;
    const std::string text = database.ScalarText(sql, found, 0);
    if (!found) return defaultValue;
    TDateTime value = 0;
    // Text that does not parse as a date also gives 0, the same as NULL.
    return TmySQLDatabase::TextToDateTime(text, value) ? value : 0;
}

}  // namespace

TmySQLDirectQuery& QryDirect() {
    // Created on first use; SetSharedDatabase attaches it, so it follows whichever connection is
    // shared.
    static TmySQLDirectQuery query("QryDirect");
    return query;
}

void SetSharedDatabase(TmySQLDatabase* database) {
    // The query and the pointer are updated together, so both refer to the same connection,
    // including nullptr at shutdown.
    QryDirect().SetDatabase(database);
    sharedDatabase = database;
}

TmySQLDatabase& SharedDatabase() {
    if (!sharedDatabase) throw std::logic_error("The shared database connection is not set");
    return *sharedDatabase;
}

std::int64_t ExecSql(const std::string& sql) { return SharedDatabase().ExecuteSql(sql); }

int QueryInt(const std::string& sql, int defaultValue) { return SharedDatabase().ScalarIntOr(sql, defaultValue, 0); }

std::string QueryStr(const std::string& sql, const std::string& defaultValue) {
    return SharedDatabase().ScalarTextOr(sql, defaultValue, 0);
}

TDateTime QueryDateTime(const std::string& sql, TDateTime defaultValue) {
    return ScalarDateTime(SharedDatabase(), sql, defaultValue);
}

TDateTime ServerDate() { return ServerDate(SharedDatabase()); }

TDateTime ServerDate(TmySQLDatabase& database) { return ScalarDateTime(database, "SELECT CURDATE();", 0); }

int NextId(const std::string& column, const std::string& table) { return NextId(SharedDatabase(), column, table); }

int NextId(TmySQLDatabase& database, const std::string& column, const std::string& table) {
    // With table empty, the column also names the table, so NextId("kod") runs "SELECT MAX(kod) AS
    // maxid FROM kod;". On an empty table MAX is NULL, which reads as 0, so the first id is 1.
    const std::string& from = table.empty() ? column : table;
    return database.ScalarIntOr("SELECT MAX(" + column + ") AS maxid FROM " + from + ";", 0, 0) + 1;
}
