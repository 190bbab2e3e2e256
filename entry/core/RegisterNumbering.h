#pragma once
// Register numbers: one sequence per calendar year, shared by both
// directions and counting entries marked deleted. The editor proposes the
// next number when it opens; the first save takes the number and the row key
// again under the year's counter row of iktatoev (SELECT ... FOR UPDATE) in
// one short transaction, so workstations registering at the same moment get
// distinct numbers without gaps. A number the user typed is kept as typed.
#include <string>

#include "EntryRecord.h"

class TmySQLDatabase;

// Highest iktatoszam of the entries dated in year, plus one (1 for a year
// without entries).
int ProposedRegisterNumber(TmySQLDatabase& db, int year);

// What the user is told when another workstation holds the year's counter
// row for longer than the save waits.
std::string RegisterCounterBusyMessage();

struct FirstSaveResult {
    int Id = 0;                  // the iktato the entry got
    int Number = 0;              // its iktatoszam (0 when NULL)
    bool NumberChanged = false;  // the proposed number was taken meanwhile
    int Attempts = 0;            // transactions run, 1 when nothing collided
};

// Inserts a never saved entry (record.Iktato == 0) as the first save does.
// year is the year whose counter row serialises the numbering, and
// proposedNumber the number the editor showed: while record.Iktatoszam still
// holds it, the number is taken afresh. With writeLog the entry's iktnaplo
// row is written in the same transaction. On success record.Iktato and
// record.Iktatoszam hold what was stored; on failure record is unchanged.
// Deadlock, lock wait time-out and duplicate key are retried a bounded number
// of times; any other error, or the last retryable one, is thrown. Waiting
// for the year's counter row is bounded: a few short waits (the session's
// lock wait is shortened for the transaction and restored afterwards), then
// std::runtime_error with RegisterCounterBusyMessage().
FirstSaveResult SaveNewEntry(TmySQLDatabase& db, EntryRecord& record, int year, int proposedNumber, bool writeLog,
                             const std::string& userName);
