#pragma once
// Splitting and cleaning of Windows-1250 texts. A "character" is one byte.
#include <string>

// The n-th field (from 1) of text; every character of separators ends a field.
// Consecutive separators give empty fields; a field beyond the last is "".
std::string SplitField(const std::string& separators, const std::string& text, int n);
std::string RemoveSpaces(const std::string& text);
std::string RemoveChars(const std::string& chars, const std::string& text);
int CountChar(char ch, const std::string& text);
// Only "0".."9", ",", "-" and ".", in order.
std::string KeepNumericChars(const std::string& text);
// From the trimmed text: every digit, a "-" only as the first character, and
// the first "," or "." (later ones are dropped).
std::string ExtractNumber(const std::string& text);
// ExtractNumber read as a decimal integer; 0 when empty or not a valid integer.
int TextToInt(const std::string& text);
// The decimal separator is ",": every "." becomes ","; default when the text
// is empty or no number.
double TextToFloatDef(const std::string& text, double defaultValue);
// A text usable as a file name: punctuation that file systems, shells or URLs
// object to becomes "-", every byte above 128 becomes "_", then lower case.
std::string SafeFileName(const std::string& text);

// Blanks and control characters removed at both ends.
std::string Trim(const std::string& text);
// ASCII letters upper-cased; other bytes kept.
std::string UpperCaseAscii(const std::string& text);
