#pragma once
// Search conditions of the list windows' search boxes. A column list is a
// text of column expressions separated by ";"; at most its first 15 fields
// are used and the first empty field ends it. The typed text's own "%" and
// "_" act as LIKE wildcards; a backslash stands for itself.
#include <string>

// The whole text occurs in any of the columns:
// " AND ((a LIKE '%x%') OR (b LIKE '%x%'))" (without " AND " unless withAnd).
// Empty text (or no column) gives "".
std::string SearchFilter(const std::string& columns, const std::string& text, bool withAnd);
// Each of the first four space-separated words (after "," and ";" became
// spaces) occurs in some column. A text without any word among those four
// fields gives "", like a blank text.
std::string SearchFilterWords(const std::string& columns, const std::string& text, bool withAnd);
