/*
 * Supplies the data-set fixture. Each test gets a fresh database on the test server and a
 * TmySQLDatabase set up for scripts with latin2 and Hungarian collation, and the database is
 * dropped again in TearDown. Fixture SQL goes through RunSqlText. Scalar and Sent open a
 * short-lived raw client-library connection that returns rows as optional strings. Sent switches
 * on the server's table general log the first time it is called and returns the statements logged
 * for the fixture connection's thread since its previous call. Cp1250 turns UTF-8 literals into
 * Windows-1250 bytes for comparing with field values.
 */
#include "DataSetTestSupport.h"

#include <mysql.h>

#include <stdexcept>

#include "CodeTable.h"
#include "ConnectionTestSupport.h"
#include "TestServer.h"

namespace {

// Owns one MYSQL handle for its lifetime. An empty database name connects without selecting a
// database, and a failed connect throws the client's error text.
struct RawConnection {
    MYSQL* handle = nullptr;
    explicit RawConnection(const std::string& database) {
        const auto& s = TestServer();
        handle = mysql_init(nullptr);
        if (!mysql_real_connect(handle, s.host.c_str(), s.user.c_str(), s.password.c_str(),
                                database.empty() ? nullptr : database.c_str(), s.port, nullptr, 0))
            throw std::runtime_error(mysql_error(handle));
        // Values come back as latin2 bytes, which is why Scalar sees text as stored rather than as
        // the fixture connection converts it.
        mysql_query(handle, "SET NAMES latin2");
    }
    ~RawConnection() { mysql_close(handle); }
    // Each row holds one entry per column, with nullopt for SQL NULL. Lengths from
    // mysql_fetch_lengths keep embedded zero bytes. A statement without a result set returns no
    // rows.
    std::vector<std::vector<std::optional<std::string>>> Query(const std::string& sql) {
        if (mysql_real_query(handle, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(handle));
        std::vector<std::vector<std::optional<std::string>>> rows;
        MYSQL_RES* res = mysql_store_result(handle);
        if (!res) return rows;
        const unsigned n = mysql_num_fields(res);
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long* len = mysql_fetch_lengths(res);
            std::vector<std::optional<std::string>> r;
            for (unsigned i = 0; i < n; ++i)
                r.push_back(row[i] ? std::optional<std::string>(std::string(row[i], len[i])) : std::nullopt);
            rows.push_back(std::move(r));
        }
        mysql_free_result(res);
        return rows;
    }
};

}  // namespace

// Decodes UTF-8 by hand and maps each code point to a byte by searching the upper half of the
// Windows-1250 code table. Code points below 128 pass through unchanged, and any code point with
// no byte becomes '?'.
std::string Cp1250(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        int extra = 0;
        // The lead byte sets the sequence length: 0xF0 and above gives four bytes, 0xE0 three,
        // 0xC0 two. For example "é" is C3 A9: cp starts as 0x03, then (0x03<<6)|0x29 gives 0xE9.
        if (c >= 0xF0)
            cp = c & 0x07, extra = 3;
        else if (c >= 0xE0)
            cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0)
            cp = c & 0x1F, extra = 1;
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        char b = '?';
        if (cp < 128)
            b = static_cast<char>(cp);
        else
            for (int x = 128; x < 256; ++x)
                if (CodeTableCodePoint(ctWin1250, static_cast<unsigned char>(x)) == cp) {
                    b = static_cast<char>(x);
                    break;
                }
        out += b;
    }
    return out;
}

// The connection is only configured here; Sent opens it when needed.
void DataSetTest::SetUp() {
    dbName_ = CreateTestDatabase("ds");
    db_ = std::make_unique<TmySQLDatabase>("MySQLDatabase1");
    ConfigureForScripts(*db_, dbName_);  // fixtures are set up with scripts
    db_->SetConnectionCharacterSet("latin2");
    db_->SetConnectionCollation("latin2_hungarian_ci");
}

void DataSetTest::TearDown() {
    db_.reset();
    DropTestDatabase(dbName_);
}

// Clearing sql_mode first makes every script run non-strict, whatever the server's global mode.
void DataSetTest::Sql(const std::string& utf8) { RunSqlText(dbName_, "SET sql_mode='';\n" + utf8); }

std::optional<std::string> DataSetTest::Scalar(const std::string& sql) {
    RawConnection raw(dbName_);
    auto rows = raw.Query(sql);
    // The result is nullopt both when there are no rows and when the first value is NULL.
    if (rows.empty() || rows[0].empty()) return std::nullopt;
    return rows[0][0];
}

std::vector<std::string> DataSetTest::Sent() {
    // The connection must be open, because the thread id read below belongs to it.
    if (!db_->Connected()) db_->Open();
    RawConnection raw("");
    // The log stays on once switched on: test processes run side by side on
    // one server, and each reads only its own connection's statements.
    if (!recording_) {
        recording_ = true;
        raw.Query("SET GLOBAL log_output='TABLE'");
        raw.Query("SET GLOBAL general_log=1");
    }
    const auto rows = raw.Query("SELECT argument FROM mysql.general_log WHERE command_type='Query' AND thread_id=" +
                                std::to_string(db_->Engine()->ThreadId()));
    std::vector<std::string> out;
    // seen_ counts every row read so far for this thread, so each call returns only newer ones: a
    // first call finding 3 rows returns all 3 and sets seen_ to 3, and a later call finding 5
    // returns the last 2.
    for (size_t i = seen_; i < rows.size(); ++i) out.push_back(rows[i][0].value_or(""));
    seen_ = rows.size();
    return out;
}
