#pragma once
// Shared pieces of the connection tests: throwaway databases without a
// connection of their own (each test builds the connection it examines), a
// connection configured for scripts, and the statements the server's general
// log recorded for one connection.
#include <string>
#include <vector>

#include "ScopedTestDatabase.h"
#include "TestServer.h"
#include "TmySQLDatabase.h"

inline constexpr TestDatabaseOptions kNoConnection{.connection = TestConnection::None};

// ConfigureForTestServer with multi statements on: the layer's own tests
// send scripts of several statements.
void ConfigureForScripts(TmySQLDatabase& db, const std::string& databaseName);

// Turns the server's general log (into mysql.general_log) on, once per process.
void EnableGeneralLog();

// The statements ("Query" entries) the server logged for one connection, in order.
std::vector<std::string> LoggedStatements(unsigned long threadId);

// Kills a server connection from another session.
void KillConnection(unsigned long threadId);
