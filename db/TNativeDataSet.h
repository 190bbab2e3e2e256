#pragma once
// The cursor over one dataset's held result: the statement text, the result's
// columns, the rows (read once, streamed into a compact store), the index list
// of the base table, the DESCRIBE cache and the current position within the
// visible order (sorted and filtered row numbers). Every call goes through
// the database's engine. A dataset builds a new one at every opening.
#include <cstdint>
#include <string>
#include <vector>

#include "TmySQLDescribeCasheItem.h"
#include "TmySQLFields.h"
#include "TmySQLIndexes.h"
#include "TmySQLRowStore.h"

class TmySQLEngine;

class TNativeDataSet {
public:
    explicit TNativeDataSet(TmySQLEngine& engine);

    TmySQLEngine& Engine() const { return *engine_; }

    // Sends statement and holds the rows of its result set number resultNo
    // (0-based), dropping the others. Returns false, with the request fully
    // read, when there is no such result set. Server errors raise
    // EmySQLDatabaseError and leave no rows.
    bool ReadResult(const std::string& statement, int resultNo);
    // Result sets the last request returned.
    int ResultSetCount() const { return resultSetCount_; }
    const std::string& StatementText() const { return statement_; }

    // The result's columns (names made unique, required flags and ENUM values
    // from DESCRIBE) and rows.
    const TmySQLFields& Fields() const { return fields_; }
    const TmySQLRowStore& Rows() const { return rows_; }
    // Releases the rows (the columns stay described).
    void ClearRows();

    // "SHOW INDEX FROM table"; with ignoreErrors a failing statement leaves
    // the list empty.
    void ReadIndexes(const std::string& quotedTable, bool ignoreErrors);
    const TmySQLIndexes& Indexes() const { return indexes_; }

    // --- visible order and position ---
    std::vector<uint32_t>& View() { return view_; }
    const std::vector<uint32_t>& View() const { return view_; }
    // Index into View(); meaningful when the view is not empty.
    size_t Position() const { return position_; }
    void SetPosition(size_t position) { position_ = position; }

private:
    void DescribeColumns();
    const TmySQLDescribeCasheItem* Describe(const std::string& table);

    TmySQLEngine* engine_;
    std::string statement_;
    int resultSetCount_ = 0;
    TmySQLFields fields_;
    TmySQLRowStore rows_;
    TmySQLRowStore::CodeTable toClient_{};
    TmySQLIndexes indexes_;
    std::vector<TmySQLDescribeCasheItem> describeCache_;
    std::vector<std::string> describeFailed_;
    std::vector<uint32_t> view_;
    size_t position_ = 0;
};
