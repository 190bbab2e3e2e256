/*
 * Runs ClassifyServerError, IsRetryableTransactionError and IsConnectionLostError over one table
 * of server error numbers, checking each number's kind and both flags together.
 */
#include <gtest/gtest.h>

#include "ServerError.h"

TEST(ServerError, ClassificationTable) {
    struct Case {
        unsigned number;
        ServerErrorKind kind;
        bool retry;
        bool lost;
    };
    // In this table only the DuplicateKey, Deadlock and LockWaitTimeout rows expect a retry, and
    // only the ConnectionLost rows expect a lost connection. Zero gives None, and the last two
    // rows fall to Other.
    const Case cases[] = {
        {0, ServerErrorKind::None, false, false},
        {1062, ServerErrorKind::DuplicateKey, true, false},
        {1586, ServerErrorKind::DuplicateKey, true, false},
        {1213, ServerErrorKind::Deadlock, true, false},
        {1205, ServerErrorKind::LockWaitTimeout, true, false},
        {2006, ServerErrorKind::ConnectionLost, false, true},
        {2013, ServerErrorKind::ConnectionLost, false, true},
        {2055, ServerErrorKind::ConnectionLost, false, true},
        {1927, ServerErrorKind::ConnectionLost, false, true},
        {2002, ServerErrorKind::CannotConnect, false, false},
        {2003, ServerErrorKind::CannotConnect, false, false},
        {2005, ServerErrorKind::CannotConnect, false, false},
        {1045, ServerErrorKind::AccessDenied, false, false},
        {1044, ServerErrorKind::AccessDenied, false, false},
        {1406, ServerErrorKind::DataTooLong, false, false},
        {1146, ServerErrorKind::Other, false, false},
        {1452, ServerErrorKind::Other, false, false},
    };
    for (const Case& c : cases) {
        // The number is streamed with each check so a failure names its row.
        EXPECT_EQ(ClassifyServerError(c.number), c.kind) << c.number;
        EXPECT_EQ(IsRetryableTransactionError(c.number), c.retry) << c.number;
        EXPECT_EQ(IsConnectionLostError(c.number), c.lost) << c.number;
    }
}
