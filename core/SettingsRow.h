#pragma once
// The shared settings row (table beallit, one row) as the application state
// holds it. A NULL column gives the field's default; a flag is set only by
// exactly "I".
#include <string>

#include "AppState.h"

class TmySQLDatabase;

inline constexpr const char* kDefaultNumberFormat = "### ### ##0.00";

// Reads the row through the table dataset TblBeallit on database into state.
// A table without a row reads like a row of NULLs.
void ReadSettingsRow(TmySQLDatabase& database, TBeall& state);

// "I" and nothing else: "i", "N", "" and NULL are all false.
bool IsYes(const std::string& value, bool isNull);
