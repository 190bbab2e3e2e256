#pragma once
// Letters of Windows-1250 text compared regardless of case (Hungarian and the
// other Central European letters included), for Locate, the filter and the
// positioning after a write.
#include <string_view>

unsigned char FoldCase1250(unsigned char c);
// The capital of a lower-case letter (š -> Š, ő -> Ő); anything else as it is.
char UpperCase1250(char c);
bool EqualNoCase1250(std::string_view a, std::string_view b);
bool StartsWithNoCase1250(std::string_view text, std::string_view prefix);
// <0, 0, >0 like memcmp, on case-folded bytes.
int CompareNoCase1250(std::string_view a, std::string_view b);
