#pragma once
// The options of the choice prompt, given as one text.
#include <string>
#include <vector>

// Fields 1 to 20 of text split at every ',' and ';', empty fields skipped
// (so at most 20 options).
std::vector<std::string> SplitOptions(const std::string& text);
