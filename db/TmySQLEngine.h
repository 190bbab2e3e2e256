#pragma once
// The call facade of one TmySQLDatabase: every request on its server
// connection goes through here, and every failure becomes an engine error
// code plus the remembered server error number and text, raised as
// EmySQLDatabaseError. Datasets use it to run a statement and read results:
//
//   auto lock = engine.LockRequests();      // no-op unless MultiThreaded
//   engine.Execute(sql);
//   TmySQLResult rows = engine.StoreResult();   // empty for an UPDATE
//   ... engine.NextResult() / engine.DrainResults() for the rest ...
//
// A failing call leaves no unread result behind, so the connection is ready
// for the next request.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "NameValueList.h"
#include "TConnectOptions.h"
#include "TmySQLResult.h"

class TNativeConnect;

class TmySQLEngine {
public:
    TmySQLEngine() = default;
    TmySQLEngine(const TmySQLEngine&) = delete;
    TmySQLEngine& operator=(const TmySQLEngine&) = delete;

    // --- connection (used by TmySQLDatabase) ---
    // Opens a new server connection; raises EmySQLDatabaseError (code 1001 with
    // the client library's number and text) when it fails, or "Error load SSL
    // Library" with coSSL and no TLS support.
    std::unique_ptr<TNativeConnect> OpenConnection(const TNameValueList& params, TConnectOptions options,
                                                   const std::string& sslKey, const std::string& sslCert);
    // The connection requests go to; nullptr while the database is closed.
    // Also builds the code table maps from its DatabaseCodeTable.
    void Attach(TNativeConnect* connection, bool multiThreaded);
    void Detach() { Attach(nullptr, false); }
    TNativeConnect* Connection() const { return connection_; }
    bool Connected() const { return connection_ != nullptr; }

    // --- requests ---
    // Holds the connection's request lock when the database is MultiThreaded
    // (re-entrant, so a holder may call the engine freely).
    std::unique_lock<std::recursive_mutex> LockRequests();

    // Sends sql (program text) as one request, converted to the database code
    // table on the way; raises ETextNotStorable, before anything is sent, when
    // it holds a character that code table cannot store, and
    // EmySQLDatabaseError on failure (the results of statements before a
    // failing one are already read and dropped).
    void Execute(std::string_view sql);
    // The result set of the current statement, read in full; an empty
    // TmySQLResult when the statement returns none.
    TmySQLResult StoreResult();
    // The same, read row by row while the caller fetches.
    TmySQLResult UseResult();
    // Moves to the next statement of the request: true when there is one
    // (its result, if any, waits for StoreResult/UseResult), false when the
    // request is finished. Raises when that statement failed.
    bool NextResult();
    // Reads and drops every result left of the current request; raises the
    // first failure among them (the connection is in step afterwards).
    void DrainResults();
    // The same for clean-up paths: drops everything, raises nothing.
    void DiscardResults() noexcept;

    // Rows changed by the current statement (-1 after a failed one).
    std::int64_t AffectedRows() const;
    // The AUTO_INCREMENT id the last INSERT generated, 0 when none.
    std::uint64_t InsertId() const;
    // Number of columns the current statement returns (0: no result set).
    unsigned FieldCount() const;
    unsigned long ThreadId() const;
    int ServerVersionNumber() const;

    // --- text conversion between the database and the program ---
    TCodeTable DatabaseCodeTable() const;
    TCodeTable ClientCodeTable() const { return ClientCodeTableOfProgram(); }
    bool ConvertsText() const { return converts_; }
    std::string ToClientText(std::string_view databaseText) const;
    // The one conversion of a statement text on its way out; raises
    // ETextNotStorable for a character the database cannot store.
    std::string ToDatabaseText(std::string_view clientText) const;
    void ToClientInPlace(char* data, std::size_t length) const;

    // --- errors ---
    int LastErrorCode() const { return lastErrorCode_; }
    unsigned LastServerErrorNumber() const { return lastServerErrorNumber_; }
    const std::string& LastErrorText() const { return lastErrorText_; }
    void ClearError();
    // Remembers an engine condition (number 0, the given text) and raises it.
    [[noreturn]] void RaiseError(int engineCode, const std::string& text = {});
    // Remembers the connection's current client library or server error
    // (code 1001) and raises it.
    [[noreturn]] void RaiseServerError();

private:
    TNativeConnect& RequireConnection();
    MYSQL* RequireHandle();

    TNativeConnect* connection_ = nullptr;
    bool multiThreaded_ = false;
    TCodeTableMap toClient_{};
    TCodeTableMap toDatabase_{};
    TCodeTableGaps notStorable_{};
    bool converts_ = false;
    int lastErrorCode_ = 0;
    unsigned lastServerErrorNumber_ = 0;
    std::string lastErrorText_;
};
