#pragma once
// One open server connection: the client library handle, the server version
// and the database code table. It exists only while its TmySQLDatabase is
// connected. When the server drops the connection, the failing request is
// reported, and the next request first opens a new connection with the same
// host, port, user, password, flags and the database most recently selected,
// then tells OnReconnect (before that request is sent). A connection lost
// inside an open transaction fails the next request once with "server has gone
// away" instead: the transaction is gone and must not silently continue on a
// fresh connection.
#include <mysql.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "NameValueList.h"
#include "TConnectOptions.h"

class TNativeConnect {
public:
    // Reads "UID", "PWD", "DatabaseName", "Port" (3306 when missing or not a
    // number), "Host" ("localhost" when empty), "TIMEOUT" (30) and
    // "MaxAllowedPackedSize" (16, megabytes) and "MultiStatements" (0: one
    // statement per request) from params.
    TNativeConnect(const TNameValueList& params, TConnectOptions options, std::string sslKey = {},
                   std::string sslCert = {});
    ~TNativeConnect();
    TNativeConnect(const TNativeConnect&) = delete;
    TNativeConnect& operator=(const TNativeConnect&) = delete;

    // Opens the server connection; false on failure (ErrorNumber/ErrorText).
    bool Connect();
    bool IsOpen() const { return handle_ != nullptr; }

    // Sends one request (re-opening a dropped connection first, see above).
    // False on failure; the error is in ErrorNumber/ErrorText.
    bool Query(std::string_view sql);
    // To be called after a failed call on Handle() (storing or advancing a
    // result): notes a lost connection so the next request re-opens it.
    void NoteFailure();

    // The raw handle for the engine's result calls; nullptr while the
    // connection is down between a failure and the next request.
    MYSQL* Handle() const { return handle_.get(); }

    unsigned ErrorNumber() const;
    std::string ErrorText() const;

    // Server version as major * 10000 + minor * 100 + release (10.11.19 -> 101119).
    int ServerVersionNumber() const { return serverVersionNumber_; }
    TCodeTable DatabaseCodeTable() const { return databaseCodeTable_; }
    void SetDatabaseCodeTable(TCodeTable table) { databaseCodeTable_ = table; }
    unsigned long ThreadId() const;
    // True while the last reply said a transaction is open.
    bool ServerInTransaction() const;

    // Values read from the params.
    const std::string& Host() const { return host_; }
    unsigned Port() const { return port_; }
    const std::string& UserName() const { return userName_; }
    const std::string& DatabaseName() const { return databaseName_; }
    unsigned TimeoutSeconds() const { return timeout_; }
    unsigned MaxAllowedPackedSize() const { return maxAllowedPackedSize_; }
    TConnectOptions Options() const { return options_; }
    // Every capability flag sent at connect.
    unsigned long ClientFlags() const;

    // Raised after the connection was re-opened by itself, before the waiting
    // request is sent; a handler may send statements on this connection.
    std::function<void()> OnReconnect;

    // With MultiThreaded, every request of the database holds this lock.
    std::recursive_mutex& RequestMutex() { return requestMutex_; }

    // Parses "10.11.19-MariaDB-0+deb12u1" and "5.0.45-log" style version texts.
    static int ParseServerVersion(std::string_view versionText);

private:
    struct HandleCloser {
        void operator()(MYSQL* h) const { mysql_close(h); }
    };
    using Handle_t = std::unique_ptr<MYSQL, HandleCloser>;

    Handle_t OpenHandle(const std::string& database);
    bool Reopen();
    void SetOwnError(unsigned number, std::string text);

    std::string host_;
    unsigned port_ = 3306;
    std::string userName_;
    std::string password_;
    std::string databaseName_;
    unsigned timeout_ = 30;
    unsigned maxAllowedPackedSize_ = 16;
    bool multiStatements_ = false;
    TConnectOptions options_;
    std::string sslKey_;
    std::string sslCert_;

    Handle_t handle_;
    bool lost_ = false;               // the server connection broke
    bool lostInTransaction_ = false;  // ... while a transaction was open
    bool inTransactionBeforeRequest_ = false;
    std::string currentDatabase_;  // database selected when it broke
    unsigned ownErrorNumber_ = 0;  // an error of ours, not of the handle
    std::string ownErrorText_;
    int serverVersionNumber_ = 0;
    TCodeTable databaseCodeTable_ = ctNone;
    std::recursive_mutex requestMutex_;
};
