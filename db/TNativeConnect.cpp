#include "TNativeConnect.h"

#include <errmsg.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ServerError.h"

namespace {

// Params values are numbers written by the property setters; anything that
// does not read as a whole unsigned number falls back to the default.
unsigned NumberOr(const std::string& text, unsigned fallback) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return fallback;
    return value;
}

// Reads and writes wait at most this long for the server. Long enough for a
// slow statement of the program (the largest register query, a dump), short
// enough that a server that vanished from the network is reported instead of
// freezing the window.
// The client library's own texts for the errors this class reports itself
// (its message table is not exported).
constexpr const char* kServerGoneText = "Server has gone away";
constexpr const char* kOutOfMemoryText = "Client run out of memory";

unsigned ReadWriteTimeoutFor(unsigned connectTimeout) { return std::max(60u, connectTimeout * 10); }

// Every literal the program builds escapes quotes with a backslash, which a
// server in NO_BACKSLASH_ESCAPES mode would take as a plain character: a quote
// in a value would end the literal. Each session (the first and every
// re-opened one) drops that mode before any statement of ours runs.
constexpr const char* kSessionInit =
    "SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
    "',NO_BACKSLASH_ESCAPES,', ','))";

}  // namespace

TNativeConnect::TNativeConnect(const TNameValueList& params, TConnectOptions options, std::string sslKey,
                               std::string sslCert)
    : options_(options), sslKey_(std::move(sslKey)), sslCert_(std::move(sslCert)) {
    userName_ = NameValue(params, "UID");
    password_ = NameValue(params, "PWD");
    databaseName_ = NameValue(params, "DatabaseName");
    port_ = NumberOr(NameValue(params, "Port"), 3306);
    host_ = NameValue(params, "Host");
    if (host_.empty()) host_ = "localhost";
    timeout_ = NumberOr(NameValue(params, "TIMEOUT"), 30);
    maxAllowedPackedSize_ = NumberOr(NameValue(params, "MaxAllowedPackedSize"), 16);
    multiStatements_ = NumberOr(NameValue(params, "MultiStatements"), 0) != 0;
    currentDatabase_ = databaseName_;
}

TNativeConnect::~TNativeConnect() = default;

unsigned long TNativeConnect::ClientFlags() const {
    // Several statements in one request only where a feature asks for them;
    // results of stored procedures always.
    return options_.ClientFlags() | (multiStatements_ ? CLIENT_MULTI_STATEMENTS : 0) | CLIENT_MULTI_RESULTS;
}

TNativeConnect::Handle_t TNativeConnect::OpenHandle(const std::string& database) {
    Handle_t handle(mysql_init(nullptr));
    if (!handle) {
        SetOwnError(CR_OUT_OF_MEMORY, kOutOfMemoryText);
        return {};
    }
    MYSQL* h = handle.get();
    const unsigned connectTimeout = timeout_;
    const unsigned readWriteTimeout = ReadWriteTimeoutFor(timeout_);
    const unsigned long maxPacket = static_cast<unsigned long>(maxAllowedPackedSize_) * 1048576UL;
    // The connection re-opens itself in Query(), where it can tell the
    // program before the waiting request goes out; the library's own
    // reconnect would re-send a request silently.
    const my_bool libraryReconnect = 0;
    // "localhost" means the TCP port too, as on every other host.
    const unsigned protocol = MYSQL_PROTOCOL_TCP;
    mysql_optionsv(h, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_optionsv(h, MYSQL_OPT_READ_TIMEOUT, &readWriteTimeout);
    mysql_optionsv(h, MYSQL_OPT_WRITE_TIMEOUT, &readWriteTimeout);
    mysql_optionsv(h, MYSQL_OPT_MAX_ALLOWED_PACKET, &maxPacket);
    mysql_optionsv(h, MYSQL_OPT_RECONNECT, &libraryReconnect);
    mysql_optionsv(h, MYSQL_OPT_PROTOCOL, &protocol);
    mysql_optionsv(h, MYSQL_INIT_COMMAND, kSessionInit);
    if (options_.Contains(coCompress)) mysql_optionsv(h, MYSQL_OPT_COMPRESS, nullptr);
    if (options_.Contains(coSSL)) {
        mysql_ssl_set(h, sslKey_.empty() ? nullptr : sslKey_.c_str(), sslCert_.empty() ? nullptr : sslCert_.c_str(),
                      nullptr, nullptr, nullptr);
    }
    if (!mysql_real_connect(h, host_.c_str(), userName_.c_str(), password_.c_str(),
                            database.empty() ? nullptr : database.c_str(), port_, nullptr, ClientFlags())) {
        SetOwnError(mysql_errno(h), mysql_error(h));
        return {};
    }
    return handle;
}

bool TNativeConnect::Connect() {
    SetOwnError(0, {});
    handle_ = OpenHandle(databaseName_);
    if (!handle_) return false;
    serverVersionNumber_ = ParseServerVersion(mysql_get_server_info(handle_.get()));
    lost_ = false;
    lostInTransaction_ = false;
    return true;
}

bool TNativeConnect::Reopen() {
    Handle_t fresh = OpenHandle(currentDatabase_);
    if (!fresh) return false;
    handle_ = std::move(fresh);
    lost_ = false;
    // Always a new server session, even when a restarted server happens to
    // hand out the old thread id again: the session state must be restored.
    if (OnReconnect) OnReconnect();
    return true;
}

bool TNativeConnect::Query(std::string_view sql) {
    SetOwnError(0, {});
    if (lost_) {
        if (lostInTransaction_) {
            // The transaction died with the connection. Fail this request
            // once, so that its statements do not run outside the transaction
            // on a fresh connection; the next request re-opens.
            lostInTransaction_ = false;
            SetOwnError(CR_SERVER_GONE_ERROR, kServerGoneText);
            return false;
        }
        if (!Reopen()) return false;
    }
    if (!handle_) {
        SetOwnError(CR_SERVER_GONE_ERROR, kServerGoneText);
        return false;
    }
    inTransactionBeforeRequest_ = ServerInTransaction();
    if (mysql_real_query(handle_.get(), sql.data(), static_cast<unsigned long>(sql.size())) != 0) {
        NoteFailure();
        return false;
    }
    return true;
}

void TNativeConnect::NoteFailure() {
    if (lost_ || !handle_) return;
    MYSQL* h = handle_.get();
    if (!IsConnectionLostError(mysql_errno(h)) && mysql_get_socket(h) != MARIADB_INVALID_SOCKET) return;
    lost_ = true;
    lostInTransaction_ = inTransactionBeforeRequest_;
    // The database in use when the connection broke (USE statements are
    // reported back by the server and tracked by the library).
    if (h->db && *h->db) currentDatabase_ = h->db;
}

void TNativeConnect::SetOwnError(unsigned number, std::string text) {
    ownErrorNumber_ = number;
    ownErrorText_ = std::move(text);
}

unsigned TNativeConnect::ErrorNumber() const {
    if (ownErrorNumber_ != 0) return ownErrorNumber_;
    return handle_ ? mysql_errno(handle_.get()) : 0;
}

std::string TNativeConnect::ErrorText() const {
    if (ownErrorNumber_ != 0) return ownErrorText_;
    return handle_ ? mysql_error(handle_.get()) : std::string();
}

unsigned long TNativeConnect::ThreadId() const { return handle_ ? mysql_thread_id(handle_.get()) : 0; }

bool TNativeConnect::ServerInTransaction() const {
    if (!handle_) return false;
    unsigned int status = 0;
    mariadb_get_infov(handle_.get(), MARIADB_CONNECTION_SERVER_STATUS, &status);
    return (status & SERVER_STATUS_IN_TRANS) != 0;
}

int TNativeConnect::ParseServerVersion(std::string_view versionText) {
    // Replication-compatible MariaDB servers announce "5.5.5-<real version>".
    constexpr std::string_view kReplicationPrefix = "5.5.5-";
    if (versionText.substr(0, kReplicationPrefix.size()) == kReplicationPrefix &&
        versionText.size() > kReplicationPrefix.size() &&
        std::isdigit(static_cast<unsigned char>(versionText[kReplicationPrefix.size()])))
        versionText.remove_prefix(kReplicationPrefix.size());
    int parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int& part : parts) {
        if (pos >= versionText.size() || !std::isdigit(static_cast<unsigned char>(versionText[pos]))) break;
        while (pos < versionText.size() && std::isdigit(static_cast<unsigned char>(versionText[pos])))
            part = part * 10 + (versionText[pos++] - '0');
        if (pos < versionText.size() && versionText[pos] == '.')
            ++pos;
        else
            break;
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}
