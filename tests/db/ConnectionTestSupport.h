#pragma once
// Shared pieces of the connection tests: a throwaway database, a connection
// configured for the test server, and the statements the server's general
// log recorded for one connection.
#include <string>
#include <vector>

#include "TestServer.h"
#include "TmySQLDatabase.h"

// A database of its own for one test, dropped again at the end.
class ScopedTestDatabase {
public:
    explicit ScopedTestDatabase(const std::string& prefix) : name_(CreateTestDatabase(prefix)) {}
    ~ScopedTestDatabase() { DropTestDatabase(name_); }
    ScopedTestDatabase(const ScopedTestDatabase&) = delete;
    ScopedTestDatabase& operator=(const ScopedTestDatabase&) = delete;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Host, port, user and password of the test server, and the database.
void ConfigureForTestServer(TmySQLDatabase& db, const std::string& databaseName);

// Turns the server's general log (into mysql.general_log) on, once per process.
void EnableGeneralLog();

// The statements ("Query" entries) the server logged for one connection, in order.
std::vector<std::string> LoggedStatements(unsigned long threadId);

// Kills a server connection from another session.
void KillConnection(unsigned long threadId);
