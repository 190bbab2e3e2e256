#pragma once
// Reading an amount the way a Hungarian user types it, whatever the process
// locale: "1234,56", "1 234,56" (blank or no-break space between groups),
// "1.234,56", "1234.56", "-5". Anything that cannot be read exactly, or that
// could mean two numbers ("1.234": a thousand, or one and a bit?), is refused
// with a message instead of being stored as some other number.
// Texts are Windows-1250 (the no-break space is the byte 0xA0).
#include <optional>
#include <string>

struct AmountReading {
    std::optional<double> Value;  // set when the text was read
    std::string Refusal;          // why it was not (Windows-1250), else empty
};

// At most this many significant digits: a DOUBLE column holds every such
// decimal exactly enough to give back the same digits.
constexpr int kAmountMaxDigits = 15;

AmountReading ParseAmount(const std::string& text);
