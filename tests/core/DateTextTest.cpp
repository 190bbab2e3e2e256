// Typed dates: real days are read, days that do not exist are refused and
// never moved to a neighbouring day.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "DateText.h"

namespace {

// One typed date. iso is the expected day as yyyy-mm-dd, or an empty string when the text must be
// refused. In that case refusalPart must appear in the refusal message.
struct DateCase {
    const char* text;
    const char* iso;          // "" when refused
    const char* refusalPart;  // UTF-8
};

// The rows follow the Gregorian leap-year rule: 2000 and 2028 have a 29 February, but 1900 and
// 2026 do not. Years below 1000, two-digit years and missing or non-digit parts are refused.
const DateCase kCases[] = {
    {"2026.03.15.", "2026-03-15", ""},
    {"2026.03.15", "2026-03-15", ""},
    {"2026.3.5.", "2026-03-05", ""},
    {"2024. 03. 05.", "2024-03-05", ""},
    {"2026-03-15", "2026-03-15", ""},
    {" 2026.12.31. ", "2026-12-31", ""},
    {"2028.02.29.", "2028-02-29", ""},
    {"2000.02.29.", "2000-02-29", ""},
    {"2026.02.28.", "2026-02-28", ""},
    {"2026.02.29.", "", "28 napos"},
    {"1900.02.29.", "", "28 napos"},
    {"2026.02.30.", "", "Nincs ilyen nap"},
    {"2026.04.31.", "", "30 napos"},
    {"2026.01.00.", "", "Nincs ilyen nap"},
    {"2026.13.01", "", "Nincs ilyen hónap"},
    {"2026.00.10.", "", "Nincs ilyen hónap"},
    {"0999.01.01.", "", "1000"},
    {"", "", "Nincs megadva"},
    {"26.02.28.", "", "éééé.hh.nn."},
    {"2026.02", "", "éééé.hh.nn."},
    {"2026.02.28.1", "", "éééé.hh.nn."},
    {"2026.0a.28.", "", "éééé.hh.nn."},
    {"2026..28.", "", "éééé.hh.nn."},
};

TEST(DateText, RealDaysAreReadImpossibleOnesRefused) {
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const DateReading r = ParseDateText(Utf8ToCp1250(c.text));
        // An empty iso string marks a row that must be refused.
        if (*c.iso) {
            ASSERT_TRUE(r.Value.has_value()) << Cp1250ToUtf8(r.Refusal);
            EXPECT_EQ(DateToIso(*r.Value), c.iso);
        } else {
            EXPECT_FALSE(r.Value.has_value()) << DateToIso(*r.Value);
            EXPECT_NE(Cp1250ToUtf8(r.Refusal).find(c.refusalPart), std::string::npos) << Cp1250ToUtf8(r.Refusal);
        }
    }
}

}  // namespace
