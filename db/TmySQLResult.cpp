/*
 * Wraps the client calls on one owned MYSQL_RES. Moving transfers ownership and leaves the source
 * null, so each result is freed by one object only; most accessors answer zero or null on an empty
 * wrapper.
 */
#include "TmySQLResult.h"

#include <utility>

#include "TNativeConnect.h"
#include "TmySQLEngine.h"

TmySQLResult::TmySQLResult(TmySQLResult&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)), engine_(other.engine_), streaming_(other.streaming_) {}

TmySQLResult& TmySQLResult::operator=(TmySQLResult&& other) noexcept {
    if (this != &other) {
        // The result held before is freed first, then the other's is taken over.
        Reset();
        result_ = std::exchange(other.result_, nullptr);
        engine_ = other.engine_;
        streaming_ = other.streaming_;
    }
    return *this;
}

TmySQLResult::~TmySQLResult() { Reset(); }

void TmySQLResult::Reset() {
    // Freeing a streaming result makes the client library read the rows that
    // are still on the wire, which keeps the connection in step.
    if (result_) mysql_free_result(result_);
    result_ = nullptr;
}

unsigned TmySQLResult::FieldCount() const { return result_ ? mysql_num_fields(result_) : 0; }

const MYSQL_FIELD& TmySQLResult::Field(unsigned index) const { return *mysql_fetch_field_direct(result_, index); }

const MYSQL_FIELD* TmySQLResult::Fields() const { return result_ ? mysql_fetch_fields(result_) : nullptr; }

std::uint64_t TmySQLResult::RowCount() const { return result_ ? mysql_num_rows(result_) : 0; }

MYSQL_ROW TmySQLResult::FetchRow() {
    if (!result_) return nullptr;
    MYSQL_ROW row = mysql_fetch_row(result_);
    // A null row from a streaming result is either the end or a read error; a non-zero mysql_errno
    // tells the error apart and is raised through the engine.
    if (!row && streaming_ && engine_ && engine_->Connection()) {
        MYSQL* handle = engine_->Connection()->Handle();
        if (handle && mysql_errno(handle) != 0) engine_->RaiseServerError();
    }
    return row;
}

const unsigned long* TmySQLResult::Lengths() const { return result_ ? mysql_fetch_lengths(result_) : nullptr; }

void TmySQLResult::DataSeek(std::uint64_t rowIndex) {
    if (result_) mysql_data_seek(result_, rowIndex);
}
