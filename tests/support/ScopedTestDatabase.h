#pragma once
// A throwaway database on the test server for one test or one suite:
// created (latin2), optionally with the schema and the demo register,
// connected as the program connects (SET NAMES latin2 COLLATE
// latin2_hungarian_ci), optionally made the shared connection the database
// helpers use, and dropped again at the end.
#include <memory>
#include <string>

#include "TmySQLDatabase.h"

enum class TestConnection {
    None,    // the test opens its own connections
    Own,     // a latin2 connection, reached through Db()
    Shared,  // that connection, also made the shared one (SetSharedDatabase)
};

// What the test gets besides the empty database, e.g.
// {.schema = true, .demo = true, .connection = TestConnection::Shared}.
struct TestDatabaseOptions {
    bool schema = false;  // schema/schema.sql loaded
    bool demo = false;    // schema/demo.sql loaded after it
    TestConnection connection = TestConnection::Own;
};

class ScopedTestDatabase {
public:
    explicit ScopedTestDatabase(const std::string& prefix, TestDatabaseOptions options = {});
    ~ScopedTestDatabase();
    ScopedTestDatabase(const ScopedTestDatabase&) = delete;
    ScopedTestDatabase& operator=(const ScopedTestDatabase&) = delete;

    const std::string& Name() const { return name_; }
    // The open connection; throws std::logic_error with Connection::None.
    TmySQLDatabase& Db();

private:
    std::string name_;
    bool shared_ = false;
    std::unique_ptr<TmySQLDatabase> db_;
};

// Host, port, user and password of the test server, and the database name;
// the rest of the settings stay the program's defaults.
void ConfigureForTestServer(TmySQLDatabase& db, const std::string& databaseName);
