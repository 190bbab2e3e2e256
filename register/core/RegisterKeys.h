#pragma once
// Typing on the register grid starts a search: the characters that do so.
// Characters are Unicode code points (the widgets' keys), not program bytes.

// The lower-cased character when it is a digit, a letter a to z or one of
// á é í ó ö ő ú ü ű after lower-casing; 0 when the key does not start a search.
char32_t SearchStartChar(char32_t typed);
