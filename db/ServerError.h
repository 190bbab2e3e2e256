#pragma once
// What a server or client library error number means to the program. The
// register numbering retries a save on the transient ones, and the connection
// treats a lost connection as the cue to re-open it before the next request.

enum class ServerErrorKind {
    None,             // 0: no error
    Other,            // any error not listed below
    DuplicateKey,     // 1062 ER_DUP_ENTRY (also 1586 ER_DUP_ENTRY_WITH_KEY_NAME)
    Deadlock,         // 1213 ER_LOCK_DEADLOCK
    LockWaitTimeout,  // 1205 ER_LOCK_WAIT_TIMEOUT
    ConnectionLost,   // 2006 server gone away, 2013 lost during query, 2055, 1927 killed
    CannotConnect,    // 2002, 2003, 2005: no server at that address
    AccessDenied,     // 1045 wrong user or password, 1044 no right to the database
    DataTooLong,      // 1406 ER_DATA_TOO_LONG: a text longer than its column
};

ServerErrorKind ClassifyServerError(unsigned errorNumber);

// Deadlock, lock wait time-out and duplicate key: worth running the short
// transaction again.
bool IsRetryableTransactionError(unsigned errorNumber);
bool IsConnectionLostError(unsigned errorNumber);
