#pragma once
// The database helpers' tests: their test database, the plain client run on
// a file, table checksums, temporary files.
#include <memory>
#include <string>

#include "FileBytes.h"
#include "ScopedTestDatabase.h"
#include "TmySQLDatabase.h"

// The database helpers' tests run on the shared connection: a scoped test
// database whose connection is made the shared one.
class HelperDatabase : public ScopedTestDatabase {
public:
    // schema/demo as CreateTestDatabase takes them.
    explicit HelperDatabase(const std::string& prefix, bool schema = false, bool demo = false)
        : ScopedTestDatabase(prefix, {.schema = schema, .demo = demo, .connection = TestConnection::Shared}) {}
};

// "database;host;port;user;password;display name" of the test server.
std::string TestConnectionString(const std::string& databaseName, const std::string& displayName);

// Loads the script file into database db with the plain mariadb client reading
// it as Windows-1250; throws with the client's output on failure.
void LoadScriptWithClient(const std::string& db, const std::string& path);
// Every base table of db with its row count and the sum of its rows' CRCs,
// one "table<TAB>count/sum" line each.
std::string TableChecksums(const std::string& db);
// A file name in a fresh temporary folder.
std::string TempFilePath(const std::string& name);
