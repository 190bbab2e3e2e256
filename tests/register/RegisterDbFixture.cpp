/*
 * Gives tests a register database on the test server, either freshly created (and dropped when the
 * object dies) or an existing one that is left in place. Both constructors open one TmySQLDatabase
 * with the latin2 set and Hungarian collation for the view to use. Scalar and CountWhere run their
 * SQL through QuerySqlText instead of that connection, giving counts independent of the code under
 * test.
 */
#include "RegisterDbFixture.h"

#include "TestServer.h"

RegisterDb::RegisterDb() : name_(CreateTestDatabase("reg", true, true)), owned_(true) { Connect(); }

RegisterDb::RegisterDb(const std::string& existingDatabase) : name_(existingDatabase) { Connect(); }

RegisterDb::~RegisterDb() {
    // The program's connection is released before the drop, so no session of this object is still
    // using the database while it is removed.
    database_.reset();
    if (owned_) DropTestDatabase(name_);
}

void RegisterDb::Connect() {
    const TestServerInfo& server = TestServer();
    database_ = std::make_unique<TmySQLDatabase>("MySQLDatabase1");
    database_->SetDatabaseName(name_);
    database_->SetHost(server.host);
    database_->SetPort(server.port);
    database_->SetUserName(server.user);
    database_->SetUserPassword(server.password);
    database_->SetConnectionCharacterSet("latin2");
    database_->SetConnectionCollation("latin2_hungarian_ci");
    database_->Open();
}

std::string RegisterDb::Scalar(const std::string& utf8Sql) const {
    std::string out = QuerySqlText(name_, utf8Sql);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

int RegisterDb::CountWhere(const std::string& utf8Condition) const {
    // The condition is pasted into the statement as given. Output that is not a number makes
    // std::stoi throw.
    return std::stoi(Scalar("SELECT COUNT(*) FROM vw_iktato WHERE " + utf8Condition + ";"));
}
