#pragma once
// SQL literals for statements built as text. Every text value goes through
// SqlQuote, every integer through SqlInt, every date through SqlDate.
#include <string>

#include "TDateTime.h"
#include "Variant.h"

// "" for NULL; backslashes doubled, CR -> \r, LF -> \n (no quotes added).
std::string SqlEscape(const Variant& value);
// SqlEscape'd text in single quotes with inner quotes doubled; NULL gives ''.
std::string SqlQuote(const Variant& value);
// "0" for NULL, otherwise the integer value in decimal.
std::string SqlInt(const Variant& value);
// 'yyyy-mm-dd', or 'mm/dd/yyyy' when usStyle.
std::string SqlDate(bool usStyle, TDateTime date);
// "" for NULL; backslashes doubled, CR -> \n, LF dropped (CR LF -> \n).
std::string EscapeLineBreaks(const Variant& value);
