/*
 * Builds and tears down the throwaway database the header describes. The constructor first creates
 * the database. With Own or Shared it then opens a latin2 connection, and with Shared it also
 * registers that connection through SetSharedDatabase. The destructor undoes these steps in
 * reverse order, and Db() hands out the connection or throws when none was opened.
 */
#include "ScopedTestDatabase.h"

#include <stdexcept>

#include "SharedConnection.h"
#include "TestServer.h"

ScopedTestDatabase::ScopedTestDatabase(const std::string& prefix, TestDatabaseOptions options)
    : name_(CreateTestDatabase(prefix, options.schema, options.demo)) {
    if (options.connection == TestConnection::None) return;
    try {
        db_ = std::make_unique<TmySQLDatabase>("MySQLDatabase1");
        ConfigureForTestServer(*db_, name_);
        db_->SetConnectionCharacterSet("latin2");
        db_->SetConnectionCollation("latin2_hungarian_ci");
        db_->Open();
    } catch (...) {
        // The destructor does not run for a half-built object.
        db_.reset();
        DropTestDatabase(name_);
        throw;
    }
    // The connection is registered only after Open has succeeded, so a failed open never leaves a
    // registered pointer to a freed connection.
    if (options.connection == TestConnection::Shared) {
        SetSharedDatabase(db_.get());
        shared_ = true;
    }
}

ScopedTestDatabase::~ScopedTestDatabase() {
    // The shared pointer is cleared before the connection is closed and freed, so the database
    // helpers never reach a closed connection through it.
    if (shared_) SetSharedDatabase(nullptr);
    if (db_) db_->Close();
    db_.reset();
    try {
        DropTestDatabase(name_);
    } catch (...) {
        // A destructor must not throw; the next run's DROP IF EXISTS tidies up.
    }
}

TmySQLDatabase& ScopedTestDatabase::Db() {
    if (!db_) throw std::logic_error("the test database " + name_ + " was made without a connection");
    return *db_;
}

void ConfigureForTestServer(TmySQLDatabase& db, const std::string& databaseName) {
    const TestServerInfo& server = TestServer();
    db.SetHost(server.host);
    db.SetPort(server.port);
    db.SetUserName(server.user);
    db.SetUserPassword(server.password);
    db.SetDatabaseName(databaseName);
}
