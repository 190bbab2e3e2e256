/*
 * Runs the direct query's SQL through its database's engine and walks the stored rows. Open holds
 * the engine's request lock while it sends the SQL, stores the whole first result and drains any
 * further results, then fetches the first row. Next keeps the row pointer and its lengths array in
 * step, and FieldText reads from them. The query enrols itself with its database through
 * AttachDirectQuery and DetachDirectQuery, so the database can call DatabaseGone. Changing the SQL
 * or the database, and destroying the query, close it first.
 */
#include "TmySQLDirectQuery.h"

#include "EmySQLDatabaseError.h"
#include "EmySQLDirectQueryException.h"
#include "TmySQLDatabase.h"
#include "TmySQLEngine.h"

namespace {

// True when every byte is a space or control byte (value 32 or less); an empty text is blank too,
// so Open refuses it.
bool IsBlank(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

}  // namespace

TmySQLDirectQuery::TmySQLDirectQuery(std::string name) : name_(std::move(name)) {}

TmySQLDirectQuery::~TmySQLDirectQuery() {
    Close();
    // After DatabaseGone database_ is null, so a query outliving its database makes no call back.
    if (database_) database_->DetachDirectQuery(this);
}

void TmySQLDirectQuery::SetDatabase(TmySQLDatabase* database) {
    if (database == database_) return;
    Close();
    if (database_) database_->DetachDirectQuery(this);
    database_ = database;
    if (database_) database_->AttachDirectQuery(this);
}

void TmySQLDirectQuery::SetSQL(const std::string& text) {
    if (text == sql_) return;
    Close();
    sql_ = text;
}

void TmySQLDirectQuery::Open() {
    // Opening an open query does nothing; to run it again, Close it or give it a different SQL
    // text.
    if (result_) return;
    if (!database_) throw EmySQLDirectQueryException("(" + name_ + ") property Database is not set!");
    if (IsBlank(sql_)) throw EmySQLDirectQueryException("No SQL statement available(" + name_ + ")");
    // A direct query runs only on a connection its owner opened.
    if (!database_->Connected()) throw EmySQLDirectQueryException("Cannot perform this operation on a closed database");

    TmySQLEngine& engine = *database_->Engine();
    TmySQLResult result;
    try {
        // One lock covers execute, store and drain, so another thread's request cannot slip in
        // between on a MultiThreaded connection.
        auto lock = engine.LockRequests();
        engine.Execute(sql_);
        result = engine.StoreResult();
        // A script of several statements leaves further results queued; draining them keeps the
        // connection ready for the next request.
        engine.DrainResults();
    } catch (const EmySQLDatabaseError& error) {
        // The message now carries the engine's remembered server number and text; the error and
        // server codes are kept.
        throw EmySQLDatabaseError::WithMessage(
            "MySQL Error(" + std::to_string(engine.LastServerErrorNumber()) + "): " + engine.LastErrorText(),
            error.ErrorCode(), error.ServerErrorNumber());
    }
    // The statement has already run on the server by this point, e.g. an UPDATE took effect even
    // though Open fails.
    if (!result)
        throw EmySQLDirectQueryException("(" + name_ +
                                         ") SQL query executed successfully but it did not return resultset");
    result_ = std::move(result);
    row_ = result_.FetchRow();
    // Lengths are only read while a row exists; an empty result leaves both pointers null, so Eof
    // is true at once.
    lengths_ = row_ ? result_.Lengths() : nullptr;
}

void TmySQLDirectQuery::Close() {
    result_.Reset();
    row_ = nullptr;
    lengths_ = nullptr;
}

void TmySQLDirectQuery::DatabaseGone() {
    Close();
    database_ = nullptr;
}

void TmySQLDirectQuery::RequireOpen() const {
    if (!result_) throw EmySQLDirectQueryException("Cannot perform this operation on a closed dataset(" + name_ + ")");
}

bool TmySQLDirectQuery::Eof() const {
    RequireOpen();
    return row_ == nullptr;
}

void TmySQLDirectQuery::Next() {
    RequireOpen();
    // At the end Next stays put rather than fetching past the last row.
    if (!row_) return;
    row_ = result_.FetchRow();
    lengths_ = row_ ? result_.Lengths() : nullptr;
}

std::string TmySQLDirectQuery::FieldText(int index) const {
    RequireOpen();
    // The empty-result check comes first, so on an empty result even a bad index reports "empty
    // dataset".
    if (result_.RowCount() == 0) throw EmySQLDirectQueryException("Cannot perform this operation on an empty dataset");
    if (index < 0 || static_cast<unsigned>(index) >= result_.FieldCount())
        throw EmySQLDirectQueryException("Field index out of range");
    if (!row_) throw EmySQLDirectQueryException("No current record.");
    const auto column = static_cast<unsigned>(index);
    if (!row_[column]) return {};
    // The lengths array is used instead of the terminating zero, so bytes of value zero inside a
    // value are kept.
    return std::string(row_[column], lengths_[column]);
}

unsigned TmySQLDirectQuery::FieldCount() const { return result_.FieldCount(); }

std::uint64_t TmySQLDirectQuery::RowCount() const { return result_.RowCount(); }
