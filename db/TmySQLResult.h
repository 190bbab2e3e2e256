#pragma once
// Owns one MYSQL_RES of a request. A stored result holds every row in client
// memory (rows stay valid until the result is destroyed); a streaming result
// reads row by row, and destroying it reads and drops the rows left so that
// the connection stays in step with the server.
#include <mysql.h>

#include <cstdint>

class TmySQLEngine;

class TmySQLResult {
public:
    TmySQLResult() = default;
    TmySQLResult(MYSQL_RES* result, TmySQLEngine* engine, bool streaming)
        : result_(result), engine_(engine), streaming_(streaming) {}
    TmySQLResult(TmySQLResult&& other) noexcept;
    TmySQLResult& operator=(TmySQLResult&& other) noexcept;
    TmySQLResult(const TmySQLResult&) = delete;
    TmySQLResult& operator=(const TmySQLResult&) = delete;
    ~TmySQLResult();

    // False when the statement produced no result set (an UPDATE, say).
    explicit operator bool() const { return result_ != nullptr; }
    MYSQL_RES* Get() const { return result_; }
    bool Streaming() const { return streaming_; }

    unsigned FieldCount() const;
    const MYSQL_FIELD& Field(unsigned index) const;
    const MYSQL_FIELD* Fields() const;
    // Number of rows of a stored result; for a streaming one the rows read so far.
    std::uint64_t RowCount() const;

    // The next row, or nullptr after the last one. A streaming result whose
    // reading fails raises EmySQLDatabaseError through the engine.
    MYSQL_ROW FetchRow();
    // Lengths of the values of the row fetched last.
    const unsigned long* Lengths() const;
    // Stored results only: the next FetchRow returns row number rowIndex (0-based).
    void DataSeek(std::uint64_t rowIndex);

    void Reset();

private:
    MYSQL_RES* result_ = nullptr;
    TmySQLEngine* engine_ = nullptr;
    bool streaming_ = false;
};
