/*
 * Connects helper tests to the shared test server. HelperDatabase creates a throwaway database,
 * opens a TmySQLDatabase on it with latin2 settings and registers it as the shared database; its
 * destructor undoes these steps and drops the database. The free functions build connection
 * settings or a semicolon-separated connection string from TestServer(), load SQL scripts through
 * the mariadb command-line client, fingerprint a database by its table checksums, and make
 * temporary paths and read files as raw bytes.
 */
#include "DbHelpersTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "DbHelpers.h"
#include "TestServer.h"

HelperDatabase::HelperDatabase(const std::string& prefix, bool schema, bool demo)
    : name_(CreateTestDatabase(prefix, schema, demo)) {
    ConfigureForTestServer(db_, name_);
    db_.SetConnectionCharacterSet("latin2");
    db_.SetConnectionCollation("latin2_hungarian_ci");
    // The connection is opened before it is shared, and the destructor unregisters it before
    // closing and then drops the database, the reverse order.
    db_.Open();
    SetSharedDatabase(&db_);
}

HelperDatabase::~HelperDatabase() {
    SetSharedDatabase(nullptr);
    db_.Close();
    DropTestDatabase(name_);
}

void ConfigureForTestServer(TmySQLDatabase& db, const std::string& databaseName) {
    const TestServerInfo& s = TestServer();
    db.SetHost(s.host);
    db.SetPort(s.port);
    db.SetUserName(s.user);
    db.SetUserPassword(s.password);
    db.SetDatabaseName(databaseName);
}

std::string TestConnectionString(const std::string& databaseName, const std::string& displayName) {
    const TestServerInfo& s = TestServer();
    // The fields are joined in the order database;host;port;user;password;display name, so the
    // display name is always the last field.
    return databaseName + ";" + s.host + ";" + std::to_string(s.port) + ";" + s.user + ";" + s.password + ";" +
           displayName;
}

namespace {

std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    // Each single quote becomes '\'' (close, escaped quote, reopen); for example a'b becomes
    // 'a'\''b'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

void LoadScriptWithClient(const std::string& db, const std::string& path) {
    const std::string cmd = "mariadb --defaults-extra-file=" + ShellQuote(TestServer().clientCnf) +
                            " --default-character-set=cp1250 " + ShellQuote(db) + " < " + ShellQuote(path) +
                            " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) throw std::runtime_error("cannot start the mariadb client");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    if (pclose(p) != 0) throw std::runtime_error("mariadb client failed: " + out);
}

std::string TableChecksums(const std::string& db) {
    const std::string tables = QuerySqlText(
        db, "SELECT GROUP_CONCAT(table_name ORDER BY table_name) FROM information_schema.tables "
            "WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'");
    // GROUP_CONCAT returns one comma-separated line; cutting at the first newline drops its line
    // ending before it is used as the table list.
    std::istringstream rows(QuerySqlText(db, "CHECKSUM TABLE " + tables.substr(0, tables.find('\n'))));
    std::string result, line;
    while (std::getline(rows, line)) {
        // "db.table<TAB>checksum": keep the table's own name only.
        const size_t dot = line.find('.');
        result += (dot == std::string::npos ? line : line.substr(dot + 1)) + "\n";
    }
    return result;
}

std::string TempFilePath(const std::string& name) {
    // Every call creates a new directory from the pattern, so two calls with the same name get
    // different paths; nothing here removes them.
    char pattern[] = "/tmp/dbhelpers.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) throw std::runtime_error("cannot create a temporary folder");
    return std::string(dir) + "/" + name;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
