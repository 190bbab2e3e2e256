#include "RegisterNumbering.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "CodePage.h"
#include "EmySQLDatabaseError.h"
#include "EntryStore.h"
#include "ServerError.h"
#include "TmySQLDatabase.h"

namespace {

constexpr int kMaxAttempts = 30;
// The counter row is held only for a few statements; a workstation that
// holds it longer is stuck (or a person left a transaction open), and the
// window must not freeze for the server's own wait (50 s by default) times
// the attempts. So each wait is short and only a few are tried.
constexpr int kLockWaitSeconds = 2;
constexpr int kLockWaitTries = 3;

// Shortens the session's lock wait for the numbering transaction and puts
// the previous value back afterwards, so the connection's other work keeps
// the server's setting.
class ShortLockWait {
public:
    ShortLockWait(TmySQLDatabase& db, int seconds) : db_(db) {
        bool found = false;
        previous_ = db_.ScalarInt("SELECT @@SESSION.innodb_lock_wait_timeout;", found);
        if (!found || previous_ <= seconds) return;  // already as short: leave it alone
        db_.ExecuteSql("SET SESSION innodb_lock_wait_timeout = " + std::to_string(seconds) + ";");
        changed_ = true;
    }
    ~ShortLockWait() {
        if (!changed_) return;
        // A connection lost meanwhile comes back with the server's default.
        try {
            db_.ExecuteSql("SET SESSION innodb_lock_wait_timeout = " + std::to_string(previous_) + ";");
        } catch (...) {
        }
    }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

private:
    TmySQLDatabase& db_;
    int previous_ = 0;
    bool changed_ = false;
};

// The year as a date range, so the server reads MAX(iktatoszam) from the
// date index instead of evaluating YEAR() on every row.
std::string YearCondition(int year) {
    return "datum >= '" + std::to_string(year) + "-01-01' AND datum < '" + std::to_string(year + 1) + "-01-01'";
}

// A short random pause before another attempt, so colliding workstations do
// not meet again in lock step.
void BackOff(int attempt) {
    static thread_local std::minstd_rand random{std::random_device{}()};
    std::uniform_int_distribution<int> spread(1, 10 * std::min(attempt, 10));
    std::this_thread::sleep_for(std::chrono::milliseconds(spread(random)));
}

// Ends the failed transaction; a rollback that fails too (the connection is
// gone) must not hide the error that matters.
void RollbackQuietly(TmySQLDatabase& db) {
    if (!db.InTransaction()) return;
    try {
        db.Rollback();
    } catch (...) {
    }
}

}  // namespace

std::string RegisterCounterBusyMessage() {
    return Utf8ToCp1250(
        "Az iktatószám kiosztása most nem sikerült: egy másik munkaállomás foglalja az év iktatószám-számlálóját. "
        "A bejegyzés nincs mentve; próbálja újra néhány másodperc múlva.");
}

int ProposedRegisterNumber(TmySQLDatabase& db, int year) {
    return db.ScalarIntOr("SELECT COALESCE(MAX(iktatoszam), 0) FROM iktato WHERE " + YearCondition(year) + ";", 0) + 1;
}

FirstSaveResult SaveNewEntry(TmySQLDatabase& db, EntryRecord& record, int year, int proposedNumber, bool writeLog,
                             const std::string& userName) {
    const bool takeFreshNumber = record.Iktatoszam && *record.Iktatoszam == proposedNumber;
    FirstSaveResult result;
    const ShortLockWait shortWait(db, kLockWaitSeconds);
    int lockWaits = 0;
    for (;;) {
        ++result.Attempts;
        EntryRecord attempt = record;
        db.StartTransaction();
        try {
            db.ExecuteSql("INSERT IGNORE INTO iktatoev (ev) VALUES (" + std::to_string(year) + ");");
            db.ExecuteSql("SELECT ev FROM iktatoev WHERE ev = " + std::to_string(year) + " FOR UPDATE;");
            if (takeFreshNumber) attempt.Iktatoszam = ProposedRegisterNumber(db, year);
            attempt.Iktato = db.ScalarIntOr("SELECT COALESCE(MAX(iktato), 0) + 1 FROM iktato;", 1);
            db.ExecuteSql(InsertEntrySql(attempt));
            if (writeLog) db.ExecuteSql(LogEntrySql(attempt.Iktato, userName));
            db.Commit();
        } catch (const EmySQLDatabaseError& e) {
            RollbackQuietly(db);
            if (ClassifyServerError(e.ServerErrorNumber()) == ServerErrorKind::LockWaitTimeout &&
                ++lockWaits >= kLockWaitTries)
                throw std::runtime_error(RegisterCounterBusyMessage());
            if (!IsRetryableTransactionError(e.ServerErrorNumber()) || result.Attempts >= kMaxAttempts) throw;
            BackOff(result.Attempts);
            continue;
        } catch (...) {
            RollbackQuietly(db);
            throw;
        }
        record = attempt;
        result.Id = attempt.Iktato;
        result.Number = attempt.Iktatoszam.value_or(0);
        result.NumberChanged = takeFreshNumber && result.Number != proposedNumber;
        return result;
    }
}
