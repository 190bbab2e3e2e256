/*
 * Implements the engine over the MariaDB/MySQL C client. OpenConnection builds and connects a
 * TNativeConnect, and Attach points the engine at it and precomputes the code table maps both
 * ways. Each request method takes the optional request lock, checks the connection handle and, on
 * failure, stores the engine code, server number and text before throwing EmySQLDatabaseError.
 * Execute discards results an earlier caller left unread, and RaiseServerError discards what
 * follows a failure, so the connection stays in step. Statement text goes out through
 * ToDatabaseText and error text comes back through ToClientText when the two code tables differ.
 */
#include "TmySQLEngine.h"

#include "EDatabaseError.h"
#include "EmySQLDatabaseError.h"
#include "TNativeConnect.h"

namespace {

bool TlsAvailable() {
    const char* library = nullptr;
    mariadb_get_infov(nullptr, MARIADB_TLS_LIBRARY, &library);
    // The client library reports the name of its TLS library; a null or empty name means no TLS
    // support.
    return library != nullptr && *library != '\0';
}

}  // namespace

std::unique_ptr<TNativeConnect> TmySQLEngine::OpenConnection(const TNameValueList& params, TConnectOptions options,
                                                             const std::string& sslKey, const std::string& sslCert) {
    // Checked before any connection object exists, so a missing TLS library fails without touching
    // the network.
    if (options.Contains(coSSL) && !TlsAvailable()) throw EDatabaseError("Error load SSL Library");
    auto connection = std::make_unique<TNativeConnect>(params, options, sslKey, sslCert);
    if (!connection->Connect()) {
        // Stored before throwing, so LastServerErrorNumber and LastErrorText still describe the
        // failure after the catch.
        lastErrorCode_ = EngineError::ServerFailure;
        lastServerErrorNumber_ = connection->ErrorNumber();
        lastErrorText_ = connection->ErrorText();
        throw EmySQLDatabaseError(lastErrorCode_, lastServerErrorNumber_, lastErrorText_);
    }
    return connection;
}

void TmySQLEngine::Attach(TNativeConnect* connection, bool multiThreaded) {
    connection_ = connection;
    multiThreaded_ = multiThreaded;
    // With no connection the database side is ctNone, and the maps are rebuilt from that on
    // Detach.
    const TCodeTable database = connection ? connection->DatabaseCodeTable() : ctNone;
    toClient_ = BuildCodeTableMap(database, ClientCodeTable());
    toDatabase_ = BuildCodeTableMap(ClientCodeTable(), database);
    notStorable_ = BuildCodeTableGaps(ClientCodeTable(), database);
    // When both maps are identity, Execute and ToClientText skip conversion entirely.
    converts_ = !IsIdentityMap(toClient_) || !IsIdentityMap(toDatabase_);
}

std::unique_lock<std::recursive_mutex> TmySQLEngine::LockRequests() {
    // An empty unique_lock owns no mutex, so returning one makes every caller's lock a no-op.
    if (!multiThreaded_ || !connection_) return {};
    return std::unique_lock<std::recursive_mutex>(connection_->RequestMutex());
}

TNativeConnect& TmySQLEngine::RequireConnection() {
    if (!connection_) RaiseError(EngineError::InvalidHandle);
    return *connection_;
}

MYSQL* TmySQLEngine::RequireHandle() {
    MYSQL* handle = RequireConnection().Handle();
    if (!handle) RaiseError(EngineError::InvalidHandle);
    return handle;
}

void TmySQLEngine::Execute(std::string_view sql) {
    TNativeConnect& connection = RequireConnection();
    // The connection is checked before the empty text, so a closed database reports InvalidHandle
    // even for "".
    auto lock = LockRequests();
    if (sql.empty()) RaiseError(EngineError::EmptyQuery);
    // Whatever an earlier caller left unread would make this request fail
    // with "commands out of sync".
    MYSQL* handle = connection.Handle();
    // GET_RESULT means a result was announced but not yet read; more results means later
    // statements of an earlier request are queued.
    if (handle && (handle->status == MYSQL_STATUS_GET_RESULT || mysql_more_results(handle))) DiscardResults();
    if (!converts_) {
        if (!connection.Query(sql)) RaiseServerError();
        return;
    }
    // ToDatabaseText throws before Query, so a text holding an unstorable character is never sent.
    if (!connection.Query(ToDatabaseText(sql))) RaiseServerError();
}

TmySQLResult TmySQLEngine::StoreResult() {
    auto lock = LockRequests();
    MYSQL* handle = RequireHandle();
    MYSQL_RES* result = mysql_store_result(handle);
    // A null result with error number 0 means the statement returns no result set; it is wrapped
    // as an empty TmySQLResult.
    if (!result && mysql_errno(handle) != 0) RaiseServerError();
    return TmySQLResult(result, this, false);
}

TmySQLResult TmySQLEngine::UseResult() {
    auto lock = LockRequests();
    MYSQL* handle = RequireHandle();
    MYSQL_RES* result = mysql_use_result(handle);
    // With mysql_use_result the rows stay on the connection until fetched, so the caller must read
    // or free the result before the next request.
    if (!result && mysql_errno(handle) != 0) RaiseServerError();
    return TmySQLResult(result, this, true);
}

bool TmySQLEngine::NextResult() {
    auto lock = LockRequests();
    MYSQL* handle = RequireHandle();
    // A result the caller did not take is read and dropped first.
    if (handle->status == MYSQL_STATUS_GET_RESULT) {
        MYSQL_RES* pending = mysql_store_result(handle);
        if (pending)
            mysql_free_result(pending);
        else if (mysql_errno(handle) != 0)
            RaiseServerError();
    }
    if (!mysql_more_results(handle)) return false;
    // mysql_next_result gives 0 when another statement's result is ready, -1 when the request is
    // finished, and a positive value when that statement failed.
    const int status = mysql_next_result(handle);
    if (status > 0) RaiseServerError();
    return status == 0;
}

void TmySQLEngine::DrainResults() {
    // Each result is stored and destroyed at the end of the loop body; a failing statement escapes
    // through NextResult's raise.
    while (NextResult()) {
        TmySQLResult dropped = StoreResult();
    }
}

void TmySQLEngine::DiscardResults() noexcept {
    if (!connection_ || !connection_->Handle()) return;
    MYSQL* handle = connection_->Handle();
    for (;;) {
        if (handle->status == MYSQL_STATUS_GET_RESULT) {
            MYSQL_RES* pending = mysql_store_result(handle);
            if (pending) mysql_free_result(pending);
        }
        // The loop also stops when a later statement fails, without raising, which suits the
        // noexcept clean-up paths.
        if (!mysql_more_results(handle) || mysql_next_result(handle) != 0) break;
    }
}

std::int64_t TmySQLEngine::AffectedRows() const {
    // -1 doubles as "no connection", matching what the client library reports after a failed
    // statement.
    if (!connection_ || !connection_->Handle()) return -1;
    return static_cast<std::int64_t>(mysql_affected_rows(connection_->Handle()));
}

std::uint64_t TmySQLEngine::InsertId() const {
    if (!connection_ || !connection_->Handle()) return 0;
    return mysql_insert_id(connection_->Handle());
}

unsigned TmySQLEngine::FieldCount() const {
    if (!connection_ || !connection_->Handle()) return 0;
    return mysql_field_count(connection_->Handle());
}

unsigned long TmySQLEngine::ThreadId() const { return connection_ ? connection_->ThreadId() : 0; }

int TmySQLEngine::ServerVersionNumber() const { return connection_ ? connection_->ServerVersionNumber() : 0; }

TCodeTable TmySQLEngine::DatabaseCodeTable() const { return connection_ ? connection_->DatabaseCodeTable() : ctNone; }

std::string TmySQLEngine::ToClientText(std::string_view databaseText) const {
    std::string text(databaseText);
    if (converts_) ApplyCodeTableMap(toClient_, text);
    return text;
}

std::string TmySQLEngine::ToDatabaseText(std::string_view clientText) const {
    std::string text(clientText);
    if (!converts_) return text;
    // Bytes below 128 pass unchanged; only the upper half goes through the maps.
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) continue;
        // The first byte the database table has no place for stops the whole conversion, so
        // nothing partly converted escapes.
        if (notStorable_[b]) throw ETextNotStorable(c);
        c = static_cast<char>(toDatabase_[b]);
    }
    return text;
}

void TmySQLEngine::ToClientInPlace(char* data, std::size_t length) const {
    if (converts_) ApplyCodeTableMap(toClient_, data, length);
}

void TmySQLEngine::ClearError() {
    lastErrorCode_ = 0;
    lastServerErrorNumber_ = 0;
    lastErrorText_.clear();
}

void TmySQLEngine::RaiseError(int engineCode, const std::string& text) {
    lastErrorCode_ = engineCode;
    lastServerErrorNumber_ = 0;
    lastErrorText_ = text;
    throw EmySQLDatabaseError(lastErrorCode_, lastServerErrorNumber_, lastErrorText_);
}

void TmySQLEngine::RaiseServerError() {
    lastErrorCode_ = EngineError::ServerFailure;
    // Number and text are read before NoteFailure and DiscardResults touch the connection; the
    // text is also converted to the program's code table.
    lastServerErrorNumber_ = connection_ ? connection_->ErrorNumber() : 0;
    lastErrorText_ = connection_ ? ToClientText(connection_->ErrorText()) : std::string();
    if (connection_) {
        connection_->NoteFailure();
        // A failed statement ends its request; anything still queued behind
        // it is dropped so the connection takes the next request.
        DiscardResults();
    }
    throw EmySQLDatabaseError(lastErrorCode_, lastServerErrorNumber_, lastErrorText_);
}
