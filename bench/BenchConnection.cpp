/*
 * Pulls connection values from a key=value option file line by line; a key that appears again
 * overrides the earlier value.
 */
#include "BenchConnection.h"

#include <fstream>
#include <stdexcept>

BenchConnection ReadClientCnf(const std::string& path, const std::string& database) {
    BenchConnection c;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        // Lines without "=", such as section headers, are skipped. Keys and values are not
        // trimmed, so "port = 3306" matches no key.
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "host") c.host = value;
        // std::stoul throws on a value with no leading number; when the file has no port line,
        // 3306 stays.
        if (key == "port") c.port = static_cast<unsigned>(std::stoul(value));
        if (key == "user") c.user = value;
        if (key == "password") c.password = value;
    }
    // The database name comes only from the caller, and compress stays false.
    c.database = database;
    return c;
}
