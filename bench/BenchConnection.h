#pragma once
// Where a benchmark connects: the settings of a mariadb client option file
// (the client.cnf that scripts/mariadb-local.sh writes).
#include <string>

struct BenchConnection {
    std::string host;
    unsigned port = 3306;
    std::string user;
    std::string password;
    std::string database;
    bool compress = false;
};

// Reads host, port, user and password from path; throws when it cannot.
BenchConnection ReadClientCnf(const std::string& path, const std::string& database);
