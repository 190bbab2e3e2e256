/*
 * Keeps a table's name and ordering choice and turns them into the SELECT that opens it.
 * InternalOpen reads the index list and then builds selectStatement_ with BuildSelect. On an open
 * table the index setters rebuild it and re-read at once; on a closed table they only store the
 * value. IndexFieldNames and IndexName exclude each other.
 */
#include "TmySQLTable.h"

#include "EDatabaseError.h"

TmySQLTable::TmySQLTable(std::string name) : TmySQLDataSet(std::move(name)) {}

void TmySQLTable::SetTableName(const std::string& value) {
    // The same name is accepted even on an open table; a different one goes through CheckInactive
    // first.
    if (value == tableName_) return;
    CheckInactive();
    tableName_ = value;
}

void TmySQLTable::SetIndexFieldNames(const std::string& value) {
    if (value == indexFieldNames_ && indexName_.empty()) return;
    indexFieldNames_ = value;
    indexName_.clear();
    ReorderOpenTable();
}

void TmySQLTable::SetIndexName(const std::string& value) {
    if (value == indexName_ && indexFieldNames_.empty()) return;
    indexName_ = value;
    indexFieldNames_.clear();
    ReorderOpenTable();
}

void TmySQLTable::ReorderOpenTable() {
    if (!Active()) return;
    // Uses the index list read at open time, then re-reads the rows and moves to the first row if
    // any came back.
    selectStatement_ = BuildSelect(Native()->Indexes());
    ReRead();
    if (!IsEmpty()) First();
}

std::string TmySQLTable::BuildSelect(const TmySQLIndexes& indexes) const {
    const TmySQLIndex* index = nullptr;
    // Field names take precedence over an index name, which takes precedence over the default
    // index. An index that is asked for but not found throws instead of falling back.
    if (!indexFieldNames_.empty()) {
        index = indexes.ForFieldNames(indexFieldNames_);
        if (!index) throw EDatabaseError("No index for fields '" + indexFieldNames_ + "'");
    } else if (!indexName_.empty()) {
        index = indexes.ByName(indexName_);
        if (!index) throw EDatabaseError("Index '" + indexName_ + "' not found");
    } else if (defaultIndex_ && !indexes.Empty()) {
        index = &indexes.Item(1);
    }
    std::string sql = "Select * from " + QuoteName(tableName_);
    if (index) {
        sql += " ORDER BY ";
        for (size_t i = 0; i < index->Columns.size(); ++i) {
            if (i) sql += ",";
            sql += QuoteName(index->Columns[i]);
            if (index->Descending) sql += " DESC";
        }
    }
    // Example: Limit 10 with Offset 20 gives " limit 20, 10".
    if (limit_ >= 0 || offset_ > 0)
        // An offset without a limit takes the rest of the table ("-1" would be
        // a syntax error on the server).
        sql += " limit " + std::to_string(offset_) + ", " +
               (limit_ >= 0 ? std::to_string(limit_) : std::string("18446744073709551615"));
    return sql;
}

void TmySQLTable::CheckOpenProperties() const {
    CheckDatabase();
    if (tableName_.empty()) throw EDatabaseError("Missing TableName property");
}

void TmySQLTable::InternalOpen(TNativeDataSet& native) {
    const std::string table = QuoteName(tableName_);
    // The columns first (and their DESCRIBE), then the index list that
    // decides the order, then the rows themselves.
    native.ReadResult("Select * from " + table + " limit 0", 0);
    native.ReadIndexes(table, false);
    selectStatement_ = BuildSelect(native.Indexes());
    native.ReadResult(selectStatement_, 0);
}
