#pragma once
// A test database on the test server with a connected TmySQLDatabase
// (latin2, like the program's), plain SQL through the client library, and the
// statements a connection sent, read back from the server's general log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TmySQLDatabase.h"

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs UTF-8 SQL text in the test database through the mariadb client.
    void Sql(const std::string& utf8);
    // One value of a query on a separate raw connection (latin2 bytes, as stored).
    std::optional<std::string> Scalar(const std::string& sql);

    // Statements the database object's connection has sent since the last
    // call (the first call starts the record).
    std::vector<std::string> Sent();
    void StartRecording() { Sent(); }

    std::string dbName_;
    std::unique_ptr<TmySQLDatabase> db_;

private:
    size_t seen_ = 0;
    bool recording_ = false;
};

// Windows-1250 bytes of a UTF-8 literal, for comparing with field values.
std::string Cp1250(const std::string& utf8);
