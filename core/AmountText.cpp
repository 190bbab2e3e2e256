/*
 * Reads amount text in Windows-1250 into a double, or gives a refusal message. Blanks are trimmed
 * first and a leading minus is removed. The separators then decide the reading. One comma is the
 * decimal mark, and dots and blanks group thousands. One dot is a decimal point unless exactly
 * three digits follow it. Several dots only group thousands, and with none the blanks group. The
 * digits are then joined into a dot-decimal text and converted with from_chars, which ignores the
 * process locale.
 */
#include "AmountText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "CodePage.h"

namespace {

constexpr char kNoBreakSpace = '\xA0';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == kNoBreakSpace; }
bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

// The message is a UTF-8 literal and is converted; the appended text is the user's own, already
// Windows-1250.
AmountReading Refuse(const char* utf8, const std::string& text = {}) {
    return {std::nullopt, Utf8ToCp1250(utf8) + text};
}

// Splits at every character for which isSeparator holds; consecutive
// separators give empty parts, which the callers refuse.
template <typename Pred>
std::vector<std::string> Split(const std::string& s, Pred isSeparator) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (isSeparator(c))
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The whole-number part: plain digits, or groups where every group after the
// first has exactly three digits. The separators allowed are given.
template <typename Pred>
bool JoinGroups(const std::string& s, Pred isSeparator, std::string& digits) {
    const std::vector<std::string> groups = Split(s, isSeparator);
    digits.clear();
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string& g = groups[i];
        if (!AllDigits(g)) return false;
        // With one group any length passes. With several, "1 234 567" gives 1234567, while "12 34"
        // fails on its two-digit second group and "1234 567" fails on its four-digit first group.
        if (groups.size() > 1 && (i == 0 ? g.size() > 3 : g.size() != 3)) return false;
        digits += g;
    }
    return true;
}

// Counts from the first nonzero digit of the whole part to the last nonzero digit of the fraction.
// Whole "00120" with fraction "500" joins to "00120500"; two trailing zeros drop, leaving
// "001205", and two leading zeros are skipped, giving 4. Trailing zeros of the whole part still
// count.
int SignificantDigits(const std::string& whole, const std::string& fraction) {
    std::string all = whole + fraction;
    size_t end = all.size();
    // Trailing zeros of the fraction say nothing ("574,00").
    size_t fractionZeros = 0;
    while (fractionZeros < fraction.size() && fraction[fraction.size() - 1 - fractionZeros] == '0') ++fractionZeros;
    end -= fractionZeros;
    size_t begin = 0;
    while (begin < end && all[begin] == '0') ++begin;
    return static_cast<int>(end - begin);
}

}  // namespace

AmountReading ParseAmount(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string shown = text.substr(b, e - b);
    if (shown.empty()) return Refuse("Add meg az összeget!");

    std::string body = shown;
    const bool negative = body[0] == '-';
    if (negative) body.erase(0, 1);
    for (char c : body)
        if (!IsDigit(c) && !IsBlank(c) && c != '.' && c != ',')
            return Refuse("Az összeg nem olvasható számként: ", shown);

    std::string whole, fraction;
    const size_t commas = std::count(body.begin(), body.end(), ',');
    const size_t dots = std::count(body.begin(), body.end(), '.');
    if (commas > 1) return Refuse("Az összegben több tizedesvessző van: ", shown);
    bool read = false;
    if (commas == 1) {
        // With a decimal comma every dot and blank groups thousands.
        const size_t comma = body.find(',');
        fraction = body.substr(comma + 1);
        read = AllDigits(fraction) && JoinGroups(
                                          body.substr(0, comma), [](char c) { return IsBlank(c) || c == '.'; }, whole);
    } else if (dots == 1) {
        const size_t dot = body.find('.');
        fraction = body.substr(dot + 1);
        // "1.234" is refused as ambiguous, while "1.23" and "1.2345" are read as decimals.
        if (fraction.size() == 3 && AllDigits(fraction))
            return Refuse("Az összeg nem egyértelmű, ezres tagolás vagy tizedespont: ",
                          shown + Utf8ToCp1250(" Tizedesjelnek írj vesszőt (1,234), az ezreseket szóközzel "
                                               "tagold (1 234)."));
        read = AllDigits(fraction) && JoinGroups(body.substr(0, dot), IsBlank, whole);
    } else if (dots > 1) {
        // Several dots can only group thousands ("1.234.567").
        read = JoinGroups(
            body, [](char c) { return c == '.'; }, whole);
    } else {
        read = JoinGroups(body, IsBlank, whole);
    }
    if (!read) return Refuse("Az összeg nem olvasható számként: ", shown);
    if (SignificantDigits(whole, fraction) > kAmountMaxDigits)
        return Refuse("Az összeg túl sok számjegyből áll (legfeljebb 15 értékes jegy tárolható): ", shown);

    const std::string canonical = whole + (fraction.empty() ? "" : "." + fraction);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // The canonical text must be consumed entirely, so a partial read is refused rather than
    // stored as a shorter number.
    if (ec != std::errc() || ptr != canonical.data() + canonical.size())
        return Refuse("Az összeg nem olvasható számként: ", shown);
    // "-0" and "-0,00" give plain 0 rather than negative zero.
    if (negative && value != 0) value = -value;
    return {value, {}};
}
