#pragma once
// A demo register on the test server, the program's shared connection to it
// (latin2 with the Hungarian collation) and the mariadb client's own count of
// the rows a condition selects, to compare the view against.
#include <memory>
#include <string>

#include "TmySQLDatabase.h"

class RegisterDb {
public:
    // A fresh demo database (schema and demo register), or an existing one.
    RegisterDb();
    explicit RegisterDb(const std::string& existingDatabase);
    ~RegisterDb();

    TmySQLDatabase& Database() { return *database_; }
    const std::string& Name() const { return name_; }
    // SELECT COUNT(*) FROM vw_iktato WHERE condition (UTF-8), by the mariadb client.
    int CountWhere(const std::string& utf8Condition) const;
    // One value (first column, first row) by the mariadb client.
    std::string Scalar(const std::string& utf8Sql) const;

private:
    void Connect();

    std::string name_;
    bool owned_ = false;
    std::unique_ptr<TmySQLDatabase> database_;
};
