/*
 * Gives each code-table test scratch program folders and a fresh demo database "e2ct" as the
 * shared connection, and fails a test whose queued dialog answer went unused.
 */
#include "CodeTableTestSupport.h"

#include "DialogSeam.h"
#include "ProgramFolders.h"

void CodeTableTest::SetUp() {
    DialogSeam::Reset();
    SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
    db_ = std::make_unique<ScopedTestDatabase>(
        "e2ct", TestDatabaseOptions{.schema = true, .demo = true, .connection = TestConnection::Shared});
}

void CodeTableTest::TearDown() {
    db_.reset();
    SetProgramFolders({});
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
    DialogSeam::Reset();
}
