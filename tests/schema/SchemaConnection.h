#pragma once
// A bare libmariadb connection to one test database, speaking latin2 the way
// the program does (SET NAMES latin2). Texts go in and come out as UTF-8:
// the class converts at the boundary, so a test compares Hungarian texts as
// written in its source and still sees what a latin2 client receives.
#include <mysql.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A server error: its number and its message (converted to UTF-8).
class SqlError : public std::runtime_error {
public:
    SqlError(unsigned code, const std::string& message) : std::runtime_error(message), code_(code) {}
    unsigned Code() const { return code_; }

private:
    unsigned code_;
};

using SqlValue = std::optional<std::string>;
using SqlRow = std::vector<SqlValue>;

class SchemaConnection {
public:
    explicit SchemaConnection(const std::string& database);
    ~SchemaConnection();
    SchemaConnection(const SchemaConnection&) = delete;
    SchemaConnection& operator=(const SchemaConnection&) = delete;

    // Runs one statement (a CALL too) and drops whatever it returns.
    void Exec(const std::string& sqlUtf8);
    // Rows of the first result of one statement; NULL is an empty optional.
    std::vector<SqlRow> Query(const std::string& sqlUtf8);
    // First column of the first row; throws when there is no row or NULL.
    std::string Scalar(const std::string& sqlUtf8);
    // Runs the statement expecting a server error and returns it; fails
    // (throws std::logic_error) when the statement succeeds.
    SqlError ExpectError(const std::string& sqlUtf8);

    static std::string Utf8ToLatin2(const std::string& text);
    static std::string Latin2ToUtf8(const std::string& text);

private:
    void Send(const std::string& sqlUtf8);
    void DrainResults();
    [[noreturn]] void ThrowLastError();

    MYSQL* handle_ = nullptr;
};
