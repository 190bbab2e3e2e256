/*
 * Helpers for the database helper tests, all built on the test server's settings from
 * TestServer(). They build a ';'-separated connection string and run a script file through the
 * mariadb command-line client in a shell, sending its output to an error on failure. They
 * fingerprint each base table of a database using two rounds of SQL through QuerySqlText, and they
 * hand out file paths inside freshly made temporary folders.
 */
#include "DbHelpersTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TestServer.h"

// The fields are joined in a fixed order with ';' and no escaping, so none of them may hold a ';'.
// The port is written in decimal, e.g. 3306 becomes "3306".
std::string TestConnectionString(const std::string& databaseName, const std::string& displayName) {
    const TestServerInfo& s = TestServer();
    return databaseName + ";" + s.host + ";" + std::to_string(s.port) + ";" + s.user + ";" + s.password + ";" +
           displayName;
}

namespace {

// Wraps the text in single quotes so the shell takes it as one word without expansion. An embedded
// quote closes the quoting, adds an escaped quote and reopens it, so O'Neil becomes 'O'\''Neil'.
std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

// The client takes its login from the option file and reads the script as Windows-1250. Its stderr
// is merged into the captured output, so a nonzero exit status from pclose reports the client's
// own message.
void LoadScriptWithClient(const std::string& db, const std::string& path) {
    const std::string cmd = "mariadb --defaults-extra-file=" + ShellQuote(TestServer().clientCnf) +
                            " --default-character-set=cp1250 " + ShellQuote(db) + " < " + ShellQuote(path) + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) throw std::runtime_error("cannot start the mariadb client");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    if (pclose(p) != 0) throw std::runtime_error("mariadb client failed: " + out);
}

std::string TableChecksums(const std::string& db) {
    // The server's CHECKSUM TABLE is not repeatable for tables with generated
    // columns, so each table's rows are summed here: the CRC of every row's
    // quoted values (NULL and '' differ), added up, with the row count.
    std::istringstream tables(QuerySqlText(
        db,
        "SELECT t.table_name, GROUP_CONCAT(CONCAT('QUOTE(`', c.column_name, '`)') ORDER BY c.ordinal_position)"
        " FROM information_schema.tables t JOIN information_schema.columns c"
        " ON c.table_schema = t.table_schema AND c.table_name = t.table_name"
        " WHERE t.table_schema = DATABASE() AND t.table_type = 'BASE TABLE'"
        " GROUP BY t.table_name ORDER BY t.table_name"));
    std::string result, line;
    // Each line of the first query is "table<TAB>QUOTE(`a`),QUOTE(`b`),…", with the columns in
    // their defined order.
    while (std::getline(tables, line)) {
        const size_t tab = line.find('\t');
        const std::string table = line.substr(0, tab);
        const std::string values = line.substr(tab + 1);
        // Per table this gives "rows/sum", e.g. "2/…". An empty table gives "0/0", because
        // COALESCE turns its NULL sum into 0.
        const std::string sum = QuerySqlText(db, "SELECT CONCAT(COUNT(*), '/', COALESCE(SUM(CRC32(CONCAT_WS(',', " +
                                                     values + "))), 0)) FROM `" + table + "`");
        // No newline is added here: each result keeps the newline QuerySqlText ends its output
        // with (as the "1\n" expectation in the register number test shows), so every table lands
        // on its own line.
        result += table + "\t" + sum;
    }
    return result;
}

// mkdtemp fills in the XXXXXX in place and creates the folder, so every call yields a new folder
// and names repeat safely across calls. Nothing here removes the folder.
std::string TempFilePath(const std::string& name) {
    char pattern[] = "/tmp/dbhelpers.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) throw std::runtime_error("cannot create a temporary folder");
    return std::string(dir) + "/" + name;
}
