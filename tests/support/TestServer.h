#pragma once
// The MariaDB server the tests run against: the private instance that
// scripts/test.sh starts and names in VELMORA_TEST_DIR (the folder that
// scripts/mariadb-local.sh manages). Every test makes databases of its own.
#include <string>

struct TestServerInfo {
    std::string host;
    unsigned port = 0;
    std::string user;
    std::string password;
    std::string clientCnf;  // for the mariadb command-line client
    std::string socket;
};

// Throws std::runtime_error when no test server is configured.
const TestServerInfo& TestServer();

// Creates an empty latin2 database with a unique name starting with prefix.
// With schema the installation script is loaded into it, with demo the demo
// register too. Returns the database name.
std::string CreateTestDatabase(const std::string& prefix, bool schema = false, bool demo = false);
void DropTestDatabase(const std::string& name);

// Runs SQL text (UTF-8) or a file through the mariadb client in database db
// ("" for none); throws std::runtime_error with the client's output on failure.
void RunSqlText(const std::string& db, const std::string& sql);
void RunSqlFile(const std::string& db, const std::string& path);
// Runs a query through the mariadb client and returns its tab-separated
// output without column names.
std::string QuerySqlText(const std::string& db, const std::string& sql);
// The one value a query returns, as the client prints it (UTF-8, NULL as
// "NULL"), without the line break after it.
std::string QueryValue(const std::string& db, const std::string& sql);

// Source tree paths.
std::string SourcePath(const std::string& relative);
