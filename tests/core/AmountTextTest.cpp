// What a Hungarian user types into an amount, read exactly or refused, the
// same under every locale (the suite runs under hu_HU.UTF-8, where the C
// library's own number reading wants a decimal comma).
#include <gtest/gtest.h>

#include "AmountText.h"
#include "CodePage.h"

namespace {

// One typed amount and its expected outcome. read tells whether a value must come back. value is
// compared with ==, so it must be exactly the double the literal gives. refusalPart must appear in
// the refusal text, and it is empty for the rows that are read.
struct AmountCase {
    const char* text;  // UTF-8 (the no-break space as U+00A0)
    bool read;
    double value;
    const char* refusalPart;  // UTF-8, a part of the refusal
};

// The rows show how separators are told apart. In "1.234.567" the two dot groups make the dots
// thousands separators. A lone "1.234" could be either, so it is refused. "1234.56" reads as a
// decimal point. The last rows sit on either side of the 15-significant-digit limit.
const AmountCase kCases[] = {
    {"1234,56", true, 1234.56, ""},
    {"1 234,56", true, 1234.56, ""},
    {"1\u00A0234,56", true, 1234.56, ""},
    {"1 234 567,89", true, 1234567.89, ""},
    {"1.234,56", true, 1234.56, ""},
    {"1.234.567,89", true, 1234567.89, ""},
    {"1.234.567", true, 1234567, ""},
    {"1234.56", true, 1234.56, ""},
    {"1234.5", true, 1234.5, ""},
    {"1 234.5678", true, 1234.5678, ""},
    {"4 285 960 574,00", true, 4285960574.0, ""},
    {"999 999 999 999 999", true, 999999999999999.0, ""},
    {"0,000000000000001", true, 1e-15, ""},
    {"-5", true, -5, ""},
    {"-1 234,5", true, -1234.5, ""},
    {"  42  ", true, 42, ""},
    {"0", true, 0, ""},
    {"1.234", false, 0, "nem egyértelmű"},
    {"-1.234", false, 0, "nem egyértelmű"},
    {"1 234.567", false, 0, "nem egyértelmű"},
    {"12,34,5", false, 0, "tizedesvessző"},
    {"abc", false, 0, "nem olvasható"},
    {"12a", false, 0, "nem olvasható"},
    {"1e5", false, 0, "nem olvasható"},
    {"", false, 0, "Add meg"},
    {"   ", false, 0, "Add meg"},
    {"-", false, 0, "nem olvasható"},
    {"12,", false, 0, "nem olvasható"},
    {",5", false, 0, "nem olvasható"},
    {"1234 567", false, 0, "nem olvasható"},
    {"1 23,4", false, 0, "nem olvasható"},
    {"1  234", false, 0, "nem olvasható"},
    {"1.23.456", false, 0, "nem olvasható"},
    {"1.234.56", false, 0, "nem olvasható"},
    {"--5", false, 0, "nem olvasható"},
    {"123456789012345678901", false, 0, "15 értékes jegy"},
    {"1 234 567 890 123,45", true, 1234567890123.45, ""},
    {"12 345 678 901 234,56", false, 0, "15 értékes jegy"},
    {"0,1234567890123456", false, 0, "15 értékes jegy"},
};

TEST(AmountText, ReadsWhatHungarianUsersTypeAndRefusesTheRest) {
    for (const AmountCase& c : kCases) {
        SCOPED_TRACE(c.text);
        // Each text is converted to the Windows-1250 code page before parsing. The refusal is
        // converted back to UTF-8 before it is searched, because the parser works on code-page
        // bytes.
        const AmountReading r = ParseAmount(Utf8ToCp1250(c.text));
        ASSERT_EQ(r.Value.has_value(), c.read) << Cp1250ToUtf8(r.Refusal);
        if (c.read) {
            // Exact equality, with no tolerance: "1234.56" must give the same double as the
            // literal 1234.56.
            EXPECT_EQ(*r.Value, c.value) << "exactly the typed number, not a neighbour";
            EXPECT_TRUE(r.Refusal.empty());
        } else {
            EXPECT_NE(Cp1250ToUtf8(r.Refusal).find(c.refusalPart), std::string::npos) << Cp1250ToUtf8(r.Refusal);
        }
    }
}

// These inputs are plain ASCII and need no conversion, so the refusal is searched directly for the
// typed text.
TEST(AmountText, RefusalQuotesTheTypedText) {
    EXPECT_NE(ParseAmount("1.234").Refusal.find("1.234"), std::string::npos);
    EXPECT_NE(ParseAmount("12,34,5").Refusal.find("12,34,5"), std::string::npos);
}

}  // namespace
