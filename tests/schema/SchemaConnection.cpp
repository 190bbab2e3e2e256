/*
 * Wraps a MySQL C client connection that talks latin2 to the server while the tests write and
 * compare UTF-8. Each statement is converted from UTF-8 to ISO-8859-2 in Send before it goes out,
 * and each returned value and error message is converted back. Exec discards every result. Query
 * reads the first result set as rows of optional strings, with NULL becoming nullopt, and Scalar
 * takes the first cell of that. ExpectError turns the SqlError that Exec throws into a return
 * value. Every path reads all pending results before returning or throwing, so the connection can
 * accept the next statement.
 */
#include "SchemaConnection.h"

#include <iconv.h>

#include <cerrno>

#include "TestServer.h"

namespace {

// Output gets four bytes per input byte plus four, which covers either direction. Any sequence
// iconv cannot convert makes it return -1, and this throws. The string is then cut to the bytes
// actually written.
std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    std::string out(text.size() * 4 + 4, '\0');
    // iconv takes a non-const char** for its input, even though it only reads through it.
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1))
        throw std::runtime_error(std::string("cannot convert text from ") + from + " to " + to);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string SchemaConnection::Utf8ToLatin2(const std::string& text) { return Convert(text, "ISO-8859-2", "UTF-8"); }

std::string SchemaConnection::Latin2ToUtf8(const std::string& text) { return Convert(text, "UTF-8", "ISO-8859-2"); }

SchemaConnection::SchemaConnection(const std::string& database) {
    const TestServerInfo& server = TestServer();
    handle_ = mysql_init(nullptr);
    if (!handle_) throw std::runtime_error("mysql_init failed");
    // The charset is chosen before connecting. SET NAMES below also gives the session the
    // Hungarian collation.
    mysql_options(handle_, MYSQL_SET_CHARSET_NAME, "latin2");
    if (!mysql_real_connect(handle_, server.host.c_str(), server.user.c_str(), server.password.c_str(),
                            database.c_str(), server.port, nullptr, CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS)) {
        const std::string message = mysql_error(handle_);
        // A constructor that throws runs no destructor, so the handle must be closed here.
        mysql_close(handle_);
        throw std::runtime_error("cannot connect to the test server: " + message);
    }
    Exec("SET NAMES latin2 COLLATE latin2_hungarian_ci");
}

SchemaConnection::~SchemaConnection() { mysql_close(handle_); }

void SchemaConnection::ThrowLastError() {
    const unsigned code = mysql_errno(handle_);
    // Code and message are read before draining, because the later client calls replace the last
    // error.
    const std::string message = Latin2ToUtf8(mysql_error(handle_));
    DrainResults();
    throw SqlError(code, message);
}

void SchemaConnection::Send(const std::string& sqlUtf8) {
    const std::string sql = Utf8ToLatin2(sqlUtf8);
    if (mysql_real_query(handle_, sql.data(), sql.size()) != 0) ThrowLastError();
}

// A CALL answers with a status result after its own results; every result
// must be read before the connection accepts the next statement.
void SchemaConnection::DrainResults() {
    do {
        if (MYSQL_RES* res = mysql_store_result(handle_)) mysql_free_result(res);
    } while (mysql_next_result(handle_) == 0);
}

void SchemaConnection::Exec(const std::string& sqlUtf8) {
    Send(sqlUtf8);
    for (;;) {
        if (MYSQL_RES* res = mysql_store_result(handle_)) mysql_free_result(res);
        // A return of -1 means no more results, 0 means another result follows, and above 0 means
        // a later statement failed.
        const int next = mysql_next_result(handle_);
        if (next == -1) break;
        if (next > 0) ThrowLastError();
    }
}

std::vector<SqlRow> SchemaConnection::Query(const std::string& sqlUtf8) {
    Send(sqlUtf8);
    MYSQL_RES* res = mysql_store_result(handle_);
    if (!res) {
        // A null result with errno 0 means the statement ran but produced no result set, as an
        // INSERT does.
        if (mysql_errno(handle_) != 0) ThrowLastError();
        DrainResults();
        throw std::logic_error("statement returned no rows: " + sqlUtf8);
    }
    std::vector<SqlRow> rows;
    const unsigned columns = mysql_num_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long* lengths = mysql_fetch_lengths(res);
        SqlRow values;
        for (unsigned i = 0; i < columns; ++i) {
            if (row[i])
                values.emplace_back(Latin2ToUtf8(std::string(row[i], lengths[i])));
            else
                values.emplace_back(std::nullopt);
        }
        rows.push_back(std::move(values));
    }
    mysql_free_result(res);
    DrainResults();
    return rows;
}

std::string SchemaConnection::Scalar(const std::string& sqlUtf8) {
    const auto rows = Query(sqlUtf8);
    // A missing row, a row with no columns and a NULL first cell all throw, so callers always get
    // a value.
    if (rows.empty() || rows.front().empty() || !rows.front().front())
        throw std::logic_error("no value from: " + sqlUtf8);
    return *rows.front().front();
}

SqlError SchemaConnection::ExpectError(const std::string& sqlUtf8) {
    try {
        Exec(sqlUtf8);
    } catch (const SqlError& e) {
        return e;
    }
    // This is reached only when Exec did not throw. Errors other than SqlError pass straight
    // through.
    throw std::logic_error("statement succeeded but should have failed: " + sqlUtf8);
}
