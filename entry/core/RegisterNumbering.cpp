#include "RegisterNumbering.h"

#include <chrono>
#include <random>
#include <thread>

#include "EmySQLDatabaseError.h"
#include "EntryStore.h"
#include "ServerError.h"
#include "TmySQLDatabase.h"

namespace {

constexpr int kMaxAttempts = 30;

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

int ProposedRegisterNumber(TmySQLDatabase& db, int year) {
    return db.ScalarIntOr("SELECT COALESCE(MAX(iktatoszam), 0) FROM iktato WHERE " + YearCondition(year) + ";", 0) +
           1;
}

FirstSaveResult SaveNewEntry(TmySQLDatabase& db, EntryRecord& record, int year, int proposedNumber, bool writeLog,
                             const std::string& userName) {
    const bool takeFreshNumber = record.Iktatoszam && *record.Iktatoszam == proposedNumber;
    FirstSaveResult result;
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
