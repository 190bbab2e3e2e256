/*
 * Runs queries on the single shared connection that SetSharedDatabase installs, and reuses one
 * direct query for filling lists. Each helper reaches the connection through SharedDatabase, which
 * throws std::logic_error until SetSharedDatabase has been given a connection, so that call must
 * come first. The scalar helpers return the caller's default when a query yields no row. The last
 * three functions format datasets for display and export.
 */
#include "DbHelpers.h"

#include <stdexcept>

#include "AppState.h"
#include "CodePage.h"
#include "TField.h"
#include "TFieldFormats.h"
#include "TmySQLDataSet.h"
#include "TmySQLDatabase.h"
#include "TmySQLDirectQuery.h"

namespace {

// Null until SetSharedDatabase is called; the connection is not owned here.
TmySQLDatabase* sharedDatabase = nullptr;

}  // namespace

TmySQLDirectQuery& QryDirect() {
    // A function-local static, created on first use and shared by the whole program;
    // SetSharedDatabase binds it to the connection.
    static TmySQLDirectQuery query("QryDirect");
    return query;
}

void SetSharedDatabase(TmySQLDatabase* database) {
    // Points the direct query at the same connection, so list filling and the scalar helpers run
    // on one connection.
    QryDirect().SetDatabase(database);
    sharedDatabase = database;
}

TmySQLDatabase& SharedDatabase() {
    if (!sharedDatabase) throw std::logic_error("The shared database connection is not set");
    return *sharedDatabase;
}

std::int64_t ExecSql(const std::string& sql) { return SharedDatabase().ExecuteSql(sql); }

int QueryInt(const std::string& sql, int defaultValue) {
    return SharedDatabase().ScalarIntOr(sql, defaultValue, 0);
}

std::string QueryStr(const std::string& sql, const std::string& defaultValue) {
    return SharedDatabase().ScalarTextOr(sql, defaultValue, 0);
}

TDateTime QueryDateTime(const std::string& sql, TDateTime defaultValue) {
    // Read as text so that a row holding NULL (or no date) gives 0 rather
    // than the default, which belongs to the query without a row.
    bool found = false;
    const std::string text = SharedDatabase().ScalarText(sql, found, 0);
    // found is false only when there is no row; a row whose text does not convert, such as NULL,
    // gives 0 on the next line.
    if (!found) return defaultValue;
    TDateTime value = 0;
    return TmySQLDatabase::TextToDateTime(text, value) ? value : 0;
}

// Taken from the server, so every workstation sees the same day.
TDateTime ServerDate() { return QueryDateTime("SELECT CURDATE();", 0); }

int NextId(const std::string& column, const std::string& table) {
    // With no table the column name doubles as the table name: NextId("x", "") runs SELECT MAX(x)
    // AS maxid FROM x;.
    const std::string& from = table.empty() ? column : table;
    // One more than the largest value, or 1 when QueryInt falls back to its default 0.
    return QueryInt("SELECT MAX(" + column + ") AS maxid FROM " + from + ";", 0) + 1;
}

std::string LookupName(int id, const std::string& table, const std::string& defaultValue) {
    // The key column is the table name itself and the name column adds "_nev": id 5 in table x
    // reads SELECT x_nev FROM x WHERE x=5;.
    return QueryStr("SELECT " + table + "_nev FROM " + table + " WHERE " + table + "=" + std::to_string(id) + ";",
                    defaultValue);
}

void FillListFromSql(std::vector<std::string>& list, const std::string& sql) {
    TmySQLDirectQuery& query = QryDirect();
    TmySQLDatabase& database = SharedDatabase();
    // Closed first in case an earlier use left the query open.
    query.Close();
    query.SetSQL(sql);
    query.Open();
    // The direct query hands the texts over as the connection delivers them
    // (the database's code table); the lists show program texts.
    const TCodeTableMap toClient = BuildCodeTableMap(database.DatabaseCodeTable(), database.ClientCodeTable());
    // Skips the per-row conversion when the two code tables map every byte to itself.
    const bool convert = !IsIdentityMap(toClient);
    try {
        while (!query.Eof()) {
            std::string text = query.FieldText(0);
            if (convert) ApplyCodeTableMap(toClient, text);
            // Appends to list without clearing it first.
            list.push_back(std::move(text));
            query.Next();
        }
    } catch (...) {
        // Closed on failure too, so the next caller starts from a closed query.
        query.Close();
        throw;
    }
    query.Close();
}

std::string RecordPosText(const TmySQLDataSet& dataSet) {
    return std::to_string(dataSet.RowCount()) + ": " + std::to_string(dataSet.RowNumber());
}

void ApplyNumberFormats(const TmySQLDataSet& query, TFieldFormats& formats) {
    for (const TmySQLField& field : query.Fields()) {
        if (field.DataType != TFieldType::ftFloat) continue;
        switch (formats.Tag(field.Name)) {
            // Tag 0 takes FormatFt and tag 1 FormatDb; other tags keep their format.
            case 0: formats.SetDisplayFormat(field.Name, AppState.FormatFt); break;
            case 1: formats.SetDisplayFormat(field.Name, AppState.FormatDb); break;
            default: break;
        }
    }
}

void DataSetToLines(TmySQLDataSet& dataSet, std::vector<std::string>& lines, bool withHeader,
                    bool withRowNumbers, bool toUtf8, char separator, const std::string& excluded) {
    // ';' around the list makes only whole field names match.
    const std::string excludedList = ";" + excluded + ";";
    std::vector<size_t> included;
    for (size_t i = 0; i < dataSet.FieldCount(); ++i)
        if (excludedList.find(";" + dataSet.Fields()[i].Name + ";") == std::string::npos) included.push_back(i);

    auto append = [&](std::string line) { lines.push_back(toUtf8 ? ToUtf8(line) : std::move(line)); };
    if (withHeader) {
        std::string line;
        for (size_t i : included) line += dataSet.Fields()[i].Name + separator;
        append(std::move(line));
    }
    dataSet.First();
    for (int rowNo = 1; !dataSet.Eof(); ++rowNo) {
        std::string line;
        if (withRowNumbers) line += std::to_string(rowNo) + separator;
        for (size_t i : included) {
            std::string text = dataSet.FieldByIndex(i).AsString();
            for (char& c : text)
                if (c == ';') c = ',';
            line += text;
            line += separator;
        }
        append(std::move(line));
        // The loop ends with the dataset after its last row.
        dataSet.Next();
    }
}
