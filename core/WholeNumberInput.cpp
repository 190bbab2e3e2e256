#include "WholeNumberInput.h"

#include <cmath>

#include "TextUtil.h"

bool WholeNumberAcceptsChar(char ch) { return (ch >= '0' && ch <= '9') || ch == '-' || ch == ','; }

WholeNumberReading ReadWholeNumber(const std::string& text) {
    const std::string compact = RemoveSpaces(text);
    const double number = TextToFloatDef(compact, 0);
    WholeNumberReading reading;
    if (number != std::trunc(number)) {
        reading.Whole = false;
        return reading;
    }
    // The integer reading stops at the decimal mark: a fraction that got this
    // far is zero, and reading past the mark would turn "12,0" into no number.
    std::string digits = ExtractNumber(compact);
    const size_t mark = digits.find_first_of(",.");
    if (mark != std::string::npos) digits.erase(mark);
    reading.Value = TextToInt(digits);
    return reading;
}
