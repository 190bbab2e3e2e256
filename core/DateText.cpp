/*
 * Reads a typed date. Blanks are trimmed, '-' is picked as the separator when the text holds one
 * and '.' otherwise, and the text is split into three numbers. Year, month and day are then
 * checked in turn. The result is either the day or a Windows-1250 message quoting the trimmed
 * text.
 */
#include "DateText.h"

#include <vector>

#include "CodePage.h"

namespace {

// The message is converted and the text appended as it is, since it is already Windows-1250.
DateReading Refuse(const char* utf8, const std::string& text) { return {std::nullopt, Utf8ToCp1250(utf8) + text}; }

bool ReadNumber(const std::string& s, size_t minDigits, size_t maxDigits, int& value) {
    // The digit count is checked first, so at most four digits are read and value cannot overflow
    // int.
    if (s.size() < minDigits || s.size() > maxDigits) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateReading ParseDateText(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const std::string shown = text.substr(b, e - b);
    if (shown.empty()) return Refuse("Nincs megadva dátum.", "");

    // The separator is chosen for the whole text: "2026-03.15" splits at '-' only, gives two parts
    // and is refused.
    const char separator = shown.find('-') != std::string::npos ? '-' : '.';
    std::string body = shown;
    // Only the dot form may end with its separator: "2026.03.15." loses the last dot, while
    // "2026-03-15-" keeps four parts and is refused.
    if (separator == '.' && body.back() == '.') body.pop_back();
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == separator) {
            parts.emplace_back();
            // "2024. 03. 05.": a blank after the dot is the Hungarian habit.
            while (i + 1 < body.size() && body[i + 1] == ' ') ++i;
        } else {
            parts.back() += body[i];
        }
    }
    int year = 0, month = 0, day = 0;
    if (parts.size() != 3 || !ReadNumber(parts[0], 4, 4, year) || !ReadNumber(parts[1], 1, 2, month) ||
        !ReadNumber(parts[2], 1, 2, day))
        return Refuse("A dátumot éééé.hh.nn. alakban kell megadni (például 2026.03.15.): ", shown);
    // ReadNumber takes exactly four digits, so a year below 1000 can only arrive with a leading
    // zero, such as "0999".
    if (year < 1000) return Refuse("Az évszám nem lehet 1000 előtti: ", shown);
    if (month < 1 || month > 12) return Refuse("Nincs ilyen hónap: ", shown);
    TDateTime value = 0;
    // TryEncodeDate refuses days past the month's end: "2026.02.30." gets the message with
    // DaysInMonth, here 28.
    if (day < 1 || !TryEncodeDate(year, month, day, value))
        return Refuse("Nincs ilyen nap (a hónap ",
                      std::to_string(DaysInMonth(year, month)) + Utf8ToCp1250(" napos): ") + shown);
    return {value, {}};
}
