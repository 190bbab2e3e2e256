#pragma once
// The rules of the whole-number prompt: which typed characters reach its
// edit, and how its text is read when "OK" is pressed. Texts are Windows-1250.
#include <string>

// Only the digits, '-' and ',' may be typed (Backspace and the editing keys
// are not characters and always pass).
bool WholeNumberAcceptsChar(char ch);

struct WholeNumberReading {
    bool Whole = true;  // false: the number has a fractional part (refused)
    int Value = 0;      // the integer read when Whole
};

// Spaces are removed; a number with a fractional part is refused; anything
// else is accepted: an empty text or one that is no number gives 0, "-5"
// gives -5, and a zero fraction is dropped ("12,0" gives 12, not 0).
WholeNumberReading ReadWholeNumber(const std::string& text);
