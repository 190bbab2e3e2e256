#pragma once
// The register number of an entry is unique within its year in the database
// itself: an invisible generated year column and a unique key on the year,
// the number and the sub-number, so no code path (ours, an older
// workstation's, a hand-written statement) can store a number twice.
// Databases installed before the key get it at start-up, unless they already
// hold duplicates, which are named for someone to settle.
#include <string>
#include <vector>

class TmySQLDatabase;

// The identifiers ("2024/00042-1") of every register number stored more than
// once in its year, with how many times ("2024/00042-1 (2x)"), at most limit.
std::vector<std::string> ClashingRegisterNumbers(TmySQLDatabase& db, int limit = 20);

// Creates the key when it is missing. Returns "" when the key is there (or
// the server cannot hold such a key: an old server keeps working as before),
// else the warning (Windows-1250) naming the numbers that clash.
std::string EnsureRegisterNumberKey(TmySQLDatabase& db);
