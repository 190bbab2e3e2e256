#pragma once
// A demo database as the shared connection, program folders in a scratch
// folder, and the dialog seam checked after every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScopedTestDatabase.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "WidgetInput.h"

class CodeTableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value through the mariadb client, UTF-8.
    std::string Scalar(const std::string& utf8Sql) { return QueryValue(db_->Name(), utf8Sql); }

    ScratchDir scratch_;
    std::unique_ptr<ScopedTestDatabase> db_;
};
