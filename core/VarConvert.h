#pragma once
// Conversions of column values that may be NULL.
#include <string>

#include "TDateTime.h"
#include "Variant.h"

std::string VarToStrDef(const Variant& value, const std::string& defaultValue);
// A value that cannot be read as a number throws std::invalid_argument.
int VarToIntDef(const Variant& value, int defaultValue);
double VarToFloatDef(const Variant& value, double defaultValue);
TDateTime VarToDateDef(const Variant& value, TDateTime defaultValue);
// Exactly n characters: n spaces for NULL, otherwise the text cut or padded.
std::string VarToFixedStr(const Variant& value, int n);
// Both branches are evaluated by the caller, as with any function call.
Variant IfThenVar(bool condition, const Variant& a, const Variant& b);
