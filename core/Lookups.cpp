/*
 * Reads display names and text lists from the code tables. LookupName builds a one-value SELECT
 * and falls back to defaultValue when no row comes back. FillListFromSql walks the shared
 * forward-only query row by row, converts each text from the database's code table to the
 * client's, and then appends it.
 */
#include "Lookups.h"

#include "CodePage.h"
#include "SharedConnection.h"
#include "TmySQLDatabase.h"
#include "TmySQLDirectQuery.h"

std::string LookupName(int id, const std::string& table, const std::string& defaultValue) {
    return LookupName(SharedDatabase(), id, table, defaultValue);
}

std::string LookupName(TmySQLDatabase& database, int id, const std::string& table, const std::string& defaultValue) {
    // For table "x" and id 7 the statement is "SELECT x_nev FROM x WHERE x=7;", with the table
    // name inserted as it stands.
    const std::string sql =
        "SELECT " + table + "_nev FROM " + table + " WHERE " + table + "=" + std::to_string(id) + ";";
    return database.ScalarTextOr(sql, defaultValue, 0);
}

void FillListFromSql(std::vector<std::string>& list, const std::string& sql) {
    TmySQLDirectQuery& query = QryDirect();
    TmySQLDatabase& database = SharedDatabase();
    // Closing first lets the shared query be reused even when an earlier caller left it open.
    query.Close();
    query.SetSQL(sql);
    query.Open();
    // The direct query hands the texts over as the connection delivers them
    // (the database's code table); the lists show program texts.
    const TCodeTableMap toClient = BuildCodeTableMap(database.DatabaseCodeTable(), database.ClientCodeTable());
    // When both code tables are the same the map changes nothing, so the conversion of each row is
    // skipped.
    const bool convert = !IsIdentityMap(toClient);
    try {
        while (!query.Eof()) {
            std::string text = query.FieldText(0);
            if (convert) ApplyCodeTableMap(toClient, text);
            list.push_back(std::move(text));
            query.Next();
        }
    } catch (...) {
        // The shared query is closed before the error passes on, so the next user of QryDirect
        // does not find it open partway through a result.
        query.Close();
        throw;
    }
    query.Close();
}
