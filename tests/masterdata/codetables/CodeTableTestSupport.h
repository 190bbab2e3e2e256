#pragma once
// A demo database as the shared connection, program folders in a scratch
// folder, and the dialog seam checked after every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DbHelpersTestSupport.h"
#include "ScratchDir.h"

class QWidget;

class CodeTableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value through the mariadb client, UTF-8.
    std::string Scalar(const std::string& utf8Sql);
    static void ShowActive(QWidget& window);
    // One text key event per character, accented letters included.
    static void Type(QWidget* widget, const char* utf8);

    ScratchDir scratch_;
    std::unique_ptr<HelperDatabase> db_;
};
