/*
 * Reads one result set of a statement into a compact row store and describes its columns.
 * ReadResult clears what was held and sends the statement under the engine's request lock. It
 * reads past the result sets it does not want, streams the wanted one into rows_ and builds the
 * columns from the server's field data. DescribeColumns then fills required flags and ENUM/SET
 * values through Describe, which caches one DESCRIBE reply per table. The view starts as row
 * numbers 0..n-1, and the owner sorts and filters it.
 */
#include "TNativeDataSet.h"

#include <strings.h>

#include "EmySQLDatabaseError.h"
#include "TmySQLEngine.h"

TNativeDataSet::TNativeDataSet(TmySQLEngine& engine) : engine_(&engine) {}

// Resetting to the current column count keeps the emptied store matching fields_, and the view's
// memory is released, not only emptied.
void TNativeDataSet::ClearRows() {
    rows_.Reset(fields_.Count());
    view_.clear();
    view_.shrink_to_fit();
    position_ = 0;
}

bool TNativeDataSet::ReadResult(const std::string& statement, int resultNo) {
    statement_ = statement;
    resultSetCount_ = 0;
    fields_.Clear();
    rows_.Reset(0);
    view_.clear();
    position_ = 0;
    // The lock is held until every result of the request has been read, so no other request runs
    // on the connection in between.
    auto lock = engine_->LockRequests();
    bool found = false;
    std::vector<MYSQL_FIELD> described;
    try {
        engine_->Execute(statement);
        do {
            // Results without columns, such as an UPDATE's reply, are not counted, and continue in
            // a do-while still calls NextResult. With "UPDATE ...; SELECT a; SELECT b" and
            // resultNo 1, the rows of SELECT b are held.
            if (engine_->FieldCount() == 0) continue;
            const bool wanted = resultSetCount_ == resultNo;
            ++resultSetCount_;
            if (!wanted) {
                engine_->StoreResult();  // read and dropped
                continue;
            }
            // Rows stream straight from the wire into the store, converted to
            // the client code table on the way: one pass, no second copy.
            TmySQLResult result = engine_->UseResult();
            const unsigned columns = result.FieldCount();
            rows_.Reset(columns);
            std::vector<bool> textColumn(columns);
            for (unsigned c = 0; c < columns; ++c) {
                const MYSQL_FIELD& f = result.Field(c);
                const bool isBlob = f.type >= MYSQL_TYPE_TINY_BLOB && f.type <= MYSQL_TYPE_BLOB;
                const bool isString = f.type == MYSQL_TYPE_STRING || f.type == MYSQL_TYPE_VAR_STRING ||
                                      f.type == MYSQL_TYPE_VARCHAR || f.type == MYSQL_TYPE_ENUM ||
                                      f.type == MYSQL_TYPE_SET;
                // Only these text columns are converted; numbers and dates are stored as sent.
                textColumn[c] = f.charsetnr != 63 && (isString || isBlob);
            }
            const TCodeTableMap map = BuildCodeTableMap(engine_->DatabaseCodeTable(), engine_->ClientCodeTable());
            if (!IsIdentityMap(map)) {
                toClient_ = map;
                rows_.SetConversion(&toClient_, textColumn);
            }
            while (MYSQL_ROW row = result.FetchRow()) rows_.AppendRow(row, result.Lengths());
            for (unsigned c = 0; c < columns; ++c) {
                const MYSQL_FIELD& f = result.Field(c);
                // Fields are built after the rows because their size uses the longest value
                // actually stored in each column.
                TmySQLField field = TmySQLField::FromServer(f, rows_.LongestValues()[c]);
                field.Name = engine_->ToClientText(field.Name);
                field.Column = static_cast<int>(c);
                fields_.Add(std::move(field));
            }
            found = true;
        } while (engine_->NextResult());
    } catch (...) {
        fields_.Clear();
        rows_.Reset(0);
        throw;
    }
    // When no result set has that number, fields_ stays empty and no DESCRIBE is sent.
    if (!found) return false;
    DescribeColumns();
    view_.resize(rows_.RowCount());
    for (size_t i = 0; i < view_.size(); ++i) view_[i] = static_cast<uint32_t>(i);
    return true;
}

// Looks a table up by name, ignoring case, among described tables and then among failed ones, so
// each table is asked for at most once per native dataset. The returned pointer holds only until
// the next entry is added to describeCache_.
const TmySQLDescribeCasheItem* TNativeDataSet::Describe(const std::string& table) {
    for (const auto& item : describeCache_)
        if (strcasecmp(item.TableName.c_str(), table.c_str()) == 0) return &item;
    for (const auto& t : describeFailed_)
        if (strcasecmp(t.c_str(), table.c_str()) == 0) return nullptr;
    TmySQLDescribeCasheItem item;
    item.TableName = table;
    try {
        const std::string quoted =
            engine_->ServerVersionNumber() >= 32307 && table.find('`') == std::string::npos ? "`" + table + "`" : table;
        engine_->Execute("DESCRIBE " + quoted);
        TmySQLResult result = engine_->StoreResult();
        while (MYSQL_ROW row = result.FetchRow()) {
            if (result.FieldCount() < 6) break;
            TmySQLDescribeCasheItem::Column c;
            c.Field = row[0] ? row[0] : "";
            c.Type = row[1] ? row[1] : "";
            c.Nullable = row[2] && strcasecmp(row[2], "YES") == 0;
            if (row[4]) c.Default = std::string(row[4]);
            c.Extra = row[5] ? row[5] : "";
            item.Columns.push_back(std::move(c));
        }
        // The result is released before the remaining replies are drained, which leaves the
        // connection ready for the next request.
        result.Reset();
        engine_->DrainResults();
    } catch (const EDatabaseError&) {
        // A table we may not describe (rights, a temporary table gone): the
        // columns simply get no default information.
        describeFailed_.push_back(table);
        return nullptr;
    }
    describeCache_.push_back(std::move(item));
    return &describeCache_.back();
}

void TNativeDataSet::DescribeColumns() {
    for (size_t i = 0; i < fields_.Count(); ++i) {
        TmySQLField& f = fields_[i];
        // A DESCRIBE is paid for only by columns that come from a table and need a required flag
        // or an ENUM/SET value list.
        const bool needsDefault = f.MayBeRequired();
        const bool needsValues = f.IsEnum() || f.IsSet();
        if (f.OriginTable.empty() || (!needsDefault && !needsValues)) continue;
        const TmySQLDescribeCasheItem* item = Describe(f.OriginTable);
        const TmySQLDescribeCasheItem::Column* c = item ? item->Find(f.OriginColumn) : nullptr;
        if (!c) continue;
        if (needsDefault) f.Required = !c->Default.has_value();
        if (needsValues) {
            f.EnumValues = TmySQLField::ParseEnumValues(c->Type);
            for (auto& v : f.EnumValues) v = engine_->ToClientText(v);
            if (f.IsEnum() && TmySQLField::IsBooleanEnum(f.EnumValues)) f.DataType = TFieldType::ftBoolean;
        }
    }
}

void TNativeDataSet::ReadIndexes(const std::string& quotedTable, bool ignoreErrors) {
    indexes_.Clear();
    auto lock = engine_->LockRequests();
    try {
        engine_->Execute("SHOW INDEX FROM " + quotedTable);
        TmySQLResult result = engine_->StoreResult();
        while (MYSQL_ROW row = result.FetchRow()) {
            if (result.FieldCount() < 6) break;
            auto text = [&](int i) { return std::string(row[i] ? row[i] : ""); };
            indexes_.AddShowIndexRow(text(1), text(2), text(4), text(5));
        }
        result.Reset();
        engine_->DrainResults();
    } catch (const EDatabaseError&) {
        indexes_.Clear();
        if (!ignoreErrors) throw;
    }
}
