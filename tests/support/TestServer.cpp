/*
 * Finds the test server through the VELMORA_TEST_DIR folder and drives it with the mariadb
 * command-line client. TestServer reads client.cnf once and caches the result. Each SQL helper
 * writes its text to a temporary file, feeds that file to the client as stdin and removes it
 * again, also when the client fails. CreateTestDatabase and DropTestDatabase run their statements
 * without a database selected.
 */
#include "TestServer.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Wraps s in single quotes for the shell and turns each embedded quote into '\'' (close, escaped
// quote, reopen), so a'b becomes 'a'\''b'.
std::string ShellQuote(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

// Reads key=value lines. Lines without '=' are skipped and unknown keys are ignored. Nothing is
// trimmed, so "port = 3307" gives the key "port " and is ignored too. A later line overrides an
// earlier one, and stoul throws on a port that is not a number.
TestServerInfo Load() {
    const char* dir = std::getenv("VELMORA_TEST_DIR");
    if (!dir || !*dir)
        throw std::runtime_error(
            "VELMORA_TEST_DIR is not set: run the tests through scripts/test.sh, or start a "
            "server with scripts/mariadb-local.sh and point VELMORA_TEST_DIR at its folder");
    TestServerInfo info;
    info.clientCnf = std::string(dir) + "/client.cnf";
    info.socket = std::string(dir) + "/mysqld.sock";
    std::ifstream in(info.clientCnf);
    if (!in) throw std::runtime_error("cannot read " + info.clientCnf);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "host") info.host = value;
        if (key == "port") info.port = static_cast<unsigned>(std::stoul(value));
        if (key == "user") info.user = value;
        if (key == "password") info.password = value;
    }
    return info;
}

// Runs the mariadb client with stdin from a file; returns its output.
std::string RunClient(const std::string& db, const std::string& extraArgs, const std::string& inputPath) {
    const auto& s = TestServer();
    // 2>&1 puts the client's error text into the captured output, so the exception carries it. An
    // empty db adds no database argument.
    std::string cmd = "mariadb --defaults-extra-file=" + ShellQuote(s.clientCnf) + " --default-character-set=utf8mb4 " +
                      extraArgs + " " + (db.empty() ? "" : ShellQuote(db)) + " < " + ShellQuote(inputPath) + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) throw std::runtime_error("cannot start the mariadb client");
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // pclose returns the client's exit status; any nonzero value, such as a failed SQL statement,
    // throws with everything the client printed.
    int rc = pclose(p);
    if (rc != 0) throw std::runtime_error("mariadb client failed: " + out);
    return out;
}

std::string TempSqlFile(const std::string& sql) {
    // mkstemp fills in the XXXXXX and creates the file. The descriptor is closed and the file is
    // reopened as a stream, which truncates and writes it.
    char path[] = "/tmp/velmora_sql_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    ::close(fd);
    std::ofstream(path, std::ios::binary) << sql;
    return path;
}

}  // namespace

const TestServerInfo& TestServer() {
    // A function-local static, so Load runs on the first call only. If Load throws, the static
    // stays uninitialised and the next call tries again.
    static const TestServerInfo info = Load();
    return info;
}

std::string SourcePath(const std::string& relative) { return std::string(VELMORA_SOURCE_DIR) + "/" + relative; }

void RunSqlFile(const std::string& db, const std::string& path) { RunClient(db, "", path); }

void RunSqlText(const std::string& db, const std::string& sql) {
    const std::string path = TempSqlFile(sql);
    try {
        RunClient(db, "", path);
    } catch (...) {
        std::remove(path.c_str());
        throw;
    }
    std::remove(path.c_str());
}

std::string QuerySqlText(const std::string& db, const std::string& sql) {
    const std::string path = TempSqlFile(sql);
    std::string out;
    try {
        out = RunClient(db, "--batch --skip-column-names", path);
    } catch (...) {
        std::remove(path.c_str());
        throw;
    }
    std::remove(path.c_str());
    return out;
}

std::string QueryValue(const std::string& db, const std::string& sql) {
    std::string out = QuerySqlText(db, sql);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string CreateTestDatabase(const std::string& prefix, bool schema, bool demo) {
    static std::atomic<int> counter{0};
    // For example, prefix "signin" in process 4242 gives "signin_4242_1", then "signin_4242_2".
    // The pid separates parallel test processes and the atomic counter separates calls within one
    // process.
    const std::string name = prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    // DROP IF EXISTS first clears a leftover database of the same name, for example one whose
    // destructor drop failed in an earlier run.
    RunSqlText("", "DROP DATABASE IF EXISTS `" + name + "`; CREATE DATABASE `" + name +
                       "` CHARACTER SET latin2 COLLATE latin2_hungarian_ci;");
    if (schema) RunSqlFile(name, SourcePath("schema/schema.sql"));
    if (demo) RunSqlFile(name, SourcePath("schema/demo.sql"));
    return name;
}

void DropTestDatabase(const std::string& name) { RunSqlText("", "DROP DATABASE IF EXISTS `" + name + "`;"); }
