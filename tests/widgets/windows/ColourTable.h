#pragma once
// A small table of colours in a database of its own on the test server, and a
// connection to it as the program makes one (latin2).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TmySQLDatabase.h"

class ColourTableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs UTF-8 SQL text in the test database.
    void Sql(const std::string& utf8);
    // One value through the mariadb client (UTF-8).
    std::string Scalar(const std::string& sql);

    std::string dbName_;
    std::unique_ptr<TmySQLDatabase> db_;
};
