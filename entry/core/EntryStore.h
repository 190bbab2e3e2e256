#pragma once
// Reading and writing one register entry with plain statements. Every text
// goes through SqlQuote, so quotes, backslashes and line breaks survive.
#include <string>

#include "EntryRecord.h"

class TmySQLDatabase;

// The entry whose iktato is id; throws std::runtime_error when there is none.
EntryRecord LoadEntry(TmySQLDatabase& db, int id);

// INSERT of every editor column, iktato included (record.Iktato must be set).
std::string InsertEntrySql(const EntryRecord& record);
// UPDATE of every editor column of the row record.Iktato; torolve is never
// written.
std::string UpdateEntrySql(const EntryRecord& record);
// The register log row of one confirmed edit.
std::string LogEntrySql(int id, const std::string& userName);

// Saves an entry that already has its id: the update and, with writeLog, its
// log row, in one transaction.
void UpdateEntry(TmySQLDatabase& db, const EntryRecord& record, bool writeLog, const std::string& userName);
