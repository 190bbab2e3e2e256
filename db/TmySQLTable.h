#pragma once
// A dataset over a whole table by name, ordered by one of its indexes, and
// editable unless ReadOnly.
#include <string>

#include "TmySQLDataSet.h"

class TmySQLTable : public TmySQLDataSet {
public:
    explicit TmySQLTable(std::string name = {});

    const std::string& TableName() const { return tableName_; }
    // Refused on an open table.
    void SetTableName(const std::string& value);
    // Columns separated by ";" naming the ordering index; clears IndexName.
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const std::string& value);
    // The ordering index by name; clears IndexFieldNames.
    const std::string& IndexName() const { return indexName_; }
    void SetIndexName(const std::string& value);
    // Without an index given, order by the table's first index (the primary
    // key when there is one).
    bool DefaultIndex() const { return defaultIndex_; }
    void SetDefaultIndex(bool value) { defaultIndex_ = value; }
    int Limit() const { return limit_; }  // -1: none
    void SetLimit(int value) { limit_ = value; }
    int Offset() const { return offset_; }
    void SetOffset(int value) { offset_ = value; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    bool CanModify() const override { return !readOnly_; }
    std::string TargetTable() const override { return QuoteName(tableName_); }

protected:
    void CheckOpenProperties() const override;
    void InternalOpen(TNativeDataSet& native) override;
    std::string SelectStatement() const override { return selectStatement_; }

private:
    std::string BuildSelect(const TmySQLIndexes& indexes) const;
    void ReorderOpenTable();

    std::string tableName_;
    std::string indexFieldNames_;
    std::string indexName_;
    bool defaultIndex_ = true;
    int limit_ = -1;
    int offset_ = 0;
    bool readOnly_ = false;
    std::string selectStatement_;
};
