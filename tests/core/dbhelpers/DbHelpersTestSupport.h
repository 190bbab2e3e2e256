#pragma once
// A throwaway database with a latin2 connection to it that the database
// helpers use as their shared connection, and the plain client run on a file.
#include <memory>
#include <string>

#include "TmySQLDatabase.h"

class HelperDatabase {
public:
    // schema/demo as CreateTestDatabase takes them.
    explicit HelperDatabase(const std::string& prefix, bool schema = false, bool demo = false);
    ~HelperDatabase();
    HelperDatabase(const HelperDatabase&) = delete;
    HelperDatabase& operator=(const HelperDatabase&) = delete;

    const std::string& Name() const { return name_; }
    TmySQLDatabase& Db() { return db_; }

private:
    std::string name_;
    TmySQLDatabase db_{"MySQLDatabase1"};
};

// Host, port, user and password of the test server and the database.
void ConfigureForTestServer(TmySQLDatabase& db, const std::string& databaseName);
// "database;host;port;user;password;display name" of the test server.
std::string TestConnectionString(const std::string& databaseName, const std::string& displayName);

// Loads the script file into database db with the plain mariadb client reading
// it as Windows-1250; throws with the client's output on failure.
void LoadScriptWithClient(const std::string& db, const std::string& path);
// The CHECKSUM TABLE value of every base table of db, "table=checksum" lines.
std::string TableChecksums(const std::string& db);
// A file name in a fresh temporary folder.
std::string TempFilePath(const std::string& name);
std::string ReadFileBytes(const std::string& path);
