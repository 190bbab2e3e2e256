#pragma once
// Reading and writing one register entry with plain statements. Every text
// goes through SqlQuote, so quotes, backslashes and line breaks survive.
#include <string>

#include "EntryRecord.h"

class TmySQLDatabase;

// The entry whose iktato is id; throws std::runtime_error (Hungarian) when
// there is none.
EntryRecord LoadEntry(TmySQLDatabase& db, int id);

// INSERT of every editor column, iktato included (record.Iktato must be set).
std::string InsertEntrySql(const EntryRecord& record);
// UPDATE of the row edited.Iktato setting only the columns whose value
// differs between the record as loaded and as edited, so whatever another
// workstation changed meanwhile in the other columns stays; "" when nothing
// changed. statusz (changed only by status steps) and torolve are never
// written.
std::string UpdateEntrySql(const EntryRecord& loaded, const EntryRecord& edited);
// The register log row of one confirmed edit.
std::string LogEntrySql(int id, const std::string& userName);

// Saves the user's changes to an entry that already has its id, in one
// transaction: the row is locked first, and an entry deleted or merged into
// another meanwhile is refused with std::runtime_error (Hungarian, nothing
// written); then the changed columns and, with writeLog, the log row (also
// when no column changed).
void UpdateEntry(TmySQLDatabase& db, const EntryRecord& loaded, const EntryRecord& edited, bool writeLog,
                 const std::string& userName);

// Moves the entry to status target as the register's status commands do:
// through sp_setstatusz, which also writes the status log row.
void SetEntryStatus(TmySQLDatabase& db, int id, const std::string& userName, int target);
