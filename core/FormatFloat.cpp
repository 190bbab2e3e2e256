/*
 * Formats a double after a display format. Sections splits the format at unquoted ";";
 * ParsePattern turns one section into prefix, integer placeholders, fraction and suffix;
 * DecimalDigits rounds the absolute value to as many places as the fraction has placeholders;
 * Render fills the pattern. FormatFloat picks the negative section for a negative value and the
 * zero section when every rounded digit is zero, and decides whether a leading minus is shown.
 */
#include "FormatFloat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Variant.h"

namespace {

// One section of a format, split into what stands before the number, the
// number's own placeholders and what follows it.
struct Pattern {
    // Everything before the first unquoted placeholder, point or comma, with its quote characters
    // removed.
    std::string prefix;
    std::string integerPart;  // placeholders and in-number literals, quotes resolved
    // One flag per character of integerPart: true for a quoted character or one that is not a
    // placeholder.
    std::vector<bool> integerIsLiteral;
    std::string fraction;  // "0" and "#" after the point
    bool hasPoint = false;
    // Set by any unquoted "," inside the number's span; the comma itself is never kept.
    bool thousands = false;
    std::string suffix;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Splits a format at the ";" that are not inside quotes.
std::vector<std::string> Sections(const std::string& format) {
    // Starts with one empty section, so a format without ";" gives one section and a trailing ";"
    // gives an empty last one.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            // Inside quotes a ";" is ordinary text; only the same quote character closes.
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        // Quote characters stay in the section; ParsePattern resolves them.
        sections.back() += c;
    }
    return sections;
}

// Two passes: the first finds the span of the number (first and last unquoted placeholder, point
// or comma), the second sorts every character by where it stands against that span.
Pattern ParsePattern(const std::string& section) {
    Pattern p;
    // Where the number's placeholders begin and end (outside quotes).
    size_t first = std::string::npos, last = std::string::npos;
    {
        char quote = 0;
        for (size_t i = 0; i < section.size(); ++i) {
            const char c = section[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (IsPlaceholder(c) || c == '.' || c == ',') {
                // Points and commas count too, so in "#,##0.00" the span covers the whole format.
                if (first == std::string::npos) first = i;
                last = i;
            }
        }
    }
    char quote = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
                // Quote characters are dropped; what they enclose is kept as literal.
                continue;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        const bool literal = quote != 0 || !(IsPlaceholder(c) || c == '.' || c == ',');
        // A section with no placeholder at all becomes prefix only, and renders as that text.
        if (first == std::string::npos || i < first) {
            p.prefix += c;
        } else if (i > last) {
            p.suffix += c;
        } else if (!literal && c == '.' && !afterPoint) {
            afterPoint = p.hasPoint = true;
        } else if (!literal && c == ',') {
            p.thousands = true;
        } else if (afterPoint) {
            if (!literal) p.fraction += c;  // literals inside the decimals are not kept
        } else {
            // Literals inside the integer span, such as the spaces of "### ##0", are kept with
            // their flag for Render.
            p.integerPart += c;
            p.integerIsLiteral.push_back(literal);
        }
    }
    return p;
}

// The absolute value rounded half away from zero to `decimals` places, as
// decimal digits, from its 15 significant digits (so 1.005 gives 1.01).
void DecimalDigits(double value, int decimals, std::string& integerDigits, std::string& fractionDigits) {
    // Zeroed so that the text ends in a null; 14 places in scientific form give 15 significant
    // digits.
    char buf[64] = {};
    // to_chars: the same digits as "%.14e", but never a locale's decimal comma.
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14);
    // buf: d.dddddddddddddde[+-]xx
    std::string mantissa;
    // The mantissa without its point: buf[0] and the 14 digits from buf[2].
    mantissa += buf[0];
    mantissa.append(buf + 2, 14);
    // The exponent's sign stands at buf[17], after "d.", 14 digits and "e"; atoi reads the signed
    // exponent.
    const int exponent = std::atoi(buf + 17);
    // Digits as a fixed-point text with the point after position `pointAt`.
    std::string digits = mantissa;
    // pointAt is the count of digits before the point. 1.005 gives mantissa "100500000000000",
    // exponent 0, pointAt 1.
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        // Leading zeros for a value below 1: 0.0123 has exponent -2, so two zeros go in front and
        // pointAt becomes 1.
        digits.insert(0, static_cast<size_t>(-pointAt + 1), '0');
        pointAt = 1;
    }
    // Pads so that the digit after the last kept place exists.
    if (static_cast<int>(digits.size()) < pointAt + decimals + 1)
        digits.append(static_cast<size_t>(pointAt + decimals + 1 - static_cast<int>(digits.size())), '0');
    // Only the first dropped digit decides; with the absolute value this rounds half away from
    // zero. For 1.005 to 2 places the digit at index 3 is "5", so "100" becomes "101".
    const bool roundUp = digits[static_cast<size_t>(pointAt + decimals)] >= '5';
    digits.resize(static_cast<size_t>(pointAt + decimals));
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++digits[static_cast<size_t>(i)];
        else {
            digits.insert(0, "1");
            ++pointAt;
        }
    }
    integerDigits = digits.substr(0, static_cast<size_t>(pointAt));
    fractionDigits = digits.substr(static_cast<size_t>(pointAt));
    const size_t nonZero = integerDigits.find_first_not_of('0');
    // An all-zero integer part becomes empty, so the placeholders alone decide whether a "0" is
    // shown.
    integerDigits = nonZero == std::string::npos ? "" : integerDigits.substr(nonZero);
}

// Puts a space before each full group of three counted from the right: "1234567" gives "1 234
// 567".
std::string GroupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

std::string Render(const Pattern& p, const std::string& integerDigits, const std::string& fractionDigits) {
    std::string integerText;
    if (p.thousands) {
        // A "," format: the required digits give the minimum width, grouping by three.
        int required = 0;
        for (size_t i = 0; i < p.integerPart.size(); ++i)
            if (!p.integerIsLiteral[i] && p.integerPart[i] == '0') ++required;
        std::string digits = integerDigits;
        if (static_cast<int>(digits.size()) < required)
            digits.insert(0, static_cast<size_t>(required) - digits.size(), '0');
        integerText = GroupThousands(digits);
    } else {
        // Digits fill the placeholders from the right; extra digits go before
        // the leftmost placeholder.
        std::vector<std::string> slots(p.integerPart.size());
        // Walks the digits from the right while the loop walks the placeholders from the right.
        int next = static_cast<int>(integerDigits.size()) - 1;
        int leftmostPlaceholder = -1;
        for (int i = static_cast<int>(p.integerPart.size()) - 1; i >= 0; --i) {
            if (p.integerIsLiteral[static_cast<size_t>(i)]) continue;
            leftmostPlaceholder = i;
            if (next >= 0)
                slots[static_cast<size_t>(i)] = integerDigits[static_cast<size_t>(next--)];
            else if (p.integerPart[static_cast<size_t>(i)] == '0')
                slots[static_cast<size_t>(i)] = "0";
        }
        // Digits left over after the last placeholder: "#0" with 1234 fills "3" and "4", then "12"
        // goes in front of the leftmost placeholder, giving "1234".
        if (leftmostPlaceholder >= 0 && next >= 0)
            slots[static_cast<size_t>(leftmostPlaceholder)].insert(
                0, integerDigits.substr(0, static_cast<size_t>(next) + 1));
        // A literal stands between digits or not at all.
        for (size_t i = 0; i < p.integerPart.size(); ++i) {
            if (!p.integerIsLiteral[i]) {
                integerText += slots[i];
                continue;
            }
            // With "### ##0" and 42 the space has no digit to its left and is dropped, giving
            // "42"; with 1234 it stands between "1" and "234", giving "1 234".
            bool digitBefore = false, digitAfter = false;
            for (size_t j = 0; j < i; ++j) digitBefore = digitBefore || (!p.integerIsLiteral[j] && !slots[j].empty());
            for (size_t j = i + 1; j < slots.size(); ++j)
                digitAfter = digitAfter || (!p.integerIsLiteral[j] && !slots[j].empty());
            if (digitBefore && digitAfter) integerText += p.integerPart[i];
        }
    }
    std::string fractionText;
    if (p.hasPoint) {
        size_t keep = fractionDigits.size();
        while (keep > 0 && p.fraction[keep - 1] == '#' && fractionDigits[keep - 1] == '0') --keep;
        fractionText = fractionDigits.substr(0, keep);
    }
    std::string out = p.prefix + integerText;
    // The decimal comma appears only when some fraction digit is left.
    if (!fractionText.empty()) out += "," + fractionText;
    return out + p.suffix;
}

}  // namespace

std::string FormatFloat(const std::string& format, double value) {
    // An empty format, NaN and the infinities go to FloatToStr.
    if (format.empty() || !std::isfinite(value)) return FloatToStr(value);
    const std::vector<std::string> sections = Sections(format);
    Pattern pattern = ParsePattern(sections[0]);
    // The minus comes only from the positive section.
    bool signShown = value < 0;
    // An empty negative section, as in "0.00;;", falls back to the first section with a minus.
    if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
        pattern = ParsePattern(sections[1]);
        signShown = false;  // the negative section carries its own sign
    }
    std::string integerDigits, fractionDigits;
    DecimalDigits(value, static_cast<int>(pattern.fraction.size()), integerDigits, fractionDigits);
    // For example, -0.004 under "0.00" rounds to "0,00" and is shown without a minus.
    const bool roundsToZero = integerDigits.empty() && fractionDigits.find_first_not_of('0') == std::string::npos;
    if (roundsToZero) {
        signShown = false;
        if (sections.size() > 2 && !sections[2].empty()) {
            pattern = ParsePattern(sections[2]);
            // Rounded again, because the zero section can have a different number of places.
            DecimalDigits(0, static_cast<int>(pattern.fraction.size()), integerDigits, fractionDigits);
        }
    }
    const std::string text = Render(pattern, integerDigits, fractionDigits);
    return signShown ? "-" + text : text;
}
