#pragma once
// Reading a date typed in the program's short form ("2026.03.15.", the last
// dot and blanks after the dots optional, or the ISO "2026-03-15"). A date
// that does not exist ("2026.02.30.", "2026.13.01.") is refused with a
// message, never moved to a neighbouring day. Texts are Windows-1250.
#include <optional>
#include <string>

#include "TDateTime.h"

struct DateReading {
    std::optional<TDateTime> Value;  // the day (no time of day) when read
    std::string Refusal;             // why it was not, else empty
};

DateReading ParseDateText(const std::string& text);
