/*
 * Maps server and client library error numbers to a ServerErrorKind in one switch; both predicates
 * are built on that classification, so moving a number to another case changes them too.
 */
#include "ServerError.h"

#include <errmsg.h>
#include <mysqld_error.h>

ServerErrorKind ClassifyServerError(unsigned errorNumber) {
    switch (errorNumber) {
        case 0:
            return ServerErrorKind::None;
        case ER_DUP_ENTRY:
        case ER_DUP_ENTRY_WITH_KEY_NAME:
            return ServerErrorKind::DuplicateKey;
        case ER_LOCK_DEADLOCK:
            return ServerErrorKind::Deadlock;
        case ER_LOCK_WAIT_TIMEOUT:
            return ServerErrorKind::LockWaitTimeout;
        case CR_SERVER_GONE_ERROR:
        case CR_SERVER_LOST:
        case CR_SERVER_LOST_EXTENDED:
        case ER_CONNECTION_KILLED:
            return ServerErrorKind::ConnectionLost;
        case CR_CONNECTION_ERROR:
        case CR_CONN_HOST_ERROR:
        case CR_UNKNOWN_HOST:
            return ServerErrorKind::CannotConnect;
        case ER_ACCESS_DENIED_ERROR:
        case ER_DBACCESS_DENIED_ERROR:
            return ServerErrorKind::AccessDenied;
        case ER_DATA_TOO_LONG:
            return ServerErrorKind::DataTooLong;
        // Unknown numbers are Other, which neither predicate treats as retryable or lost.
        default:
            return ServerErrorKind::Other;
    }
}

bool IsRetryableTransactionError(unsigned errorNumber) {
    const ServerErrorKind kind = ClassifyServerError(errorNumber);
    // Duplicate key counts as retryable alongside deadlock and lock wait time-out.
    return kind == ServerErrorKind::Deadlock || kind == ServerErrorKind::LockWaitTimeout ||
           kind == ServerErrorKind::DuplicateKey;
}

bool IsConnectionLostError(unsigned errorNumber) {
    // CannotConnect is not a lost connection; only the ConnectionLost numbers are.
    return ClassifyServerError(errorNumber) == ServerErrorKind::ConnectionLost;
}
