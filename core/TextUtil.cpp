/*
 * Byte-wise helpers that split, filter, trim and parse Windows-1250 text. The number readers build
 * on each other: ExtractNumber and KeepNumericChars strip a text down to number characters.
 * TextToInt and TextToFloatDef then hand the result to the locale-independent std::from_chars and
 * fall back to 0 or the default when anything is left unread.
 */
#include "TextUtil.h"

#include <charconv>
#include <limits>

std::string SplitField(const std::string& separators, const std::string& text, int n) {
    if (n < 1) return {};
    int field = 1;
    size_t start = 0;
    // The loop runs one past the end so the text's end closes the last field. With separators ";"
    // and text "a;;b", n=2 gives "", n=3 gives "b" and n=4 gives "".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string::npos) continue;
        if (field == n) return text.substr(start, i - start);
        ++field;
        start = i + 1;
    }
    return {};
}

std::string RemoveSpaces(const std::string& text) { return RemoveChars(" ", text); }

std::string RemoveChars(const std::string& chars, const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string::npos) out += c;
    return out;
}

int CountChar(char ch, const std::string& text) {
    int n = 0;
    for (char c : text)
        if (c == ch) ++n;
    return n;
}

std::string KeepNumericChars(const std::string& text) {
    std::string out;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.') out += c;
    return out;
}

std::string ExtractNumber(const std::string& text) {
    const std::string t = Trim(text);
    std::string out;
    bool separatorTaken = false;
    // The "-" test uses the index in the trimmed text. For " -1a2,3.4" the result is "-12,34": the
    // second separator is dropped, and its digits join the fraction.
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            out += c;
        } else if (c == '-' && i == 0) {
            out += c;
        } else if ((c == ',' || c == '.') && !separatorTaken) {
            out += c;
            separatorTaken = true;
        }
    }
    return out;
}

int TextToInt(const std::string& text) {
    const std::string t = Trim(ExtractNumber(text));
    int value = 0;
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, value, 10);
    // A separator left in, as in "12,5", stops from_chars early, and an out-of-range value sets
    // ec. Both give 0, as does an empty text or a lone "-".
    if (t.empty() || ec != std::errc() || ptr != end) return 0;
    return value;
}

double TextToFloatDef(const std::string& text, double defaultValue) {
    const std::string t = Trim(text);
    if (t.empty()) return defaultValue;
    std::string number = KeepNumericChars(t);
    // The program's decimal separator is ","; a "." typed instead counts as one.
    // from_chars wants the C form, so the separator is put back as ".".
    for (char& c : number)
        if (c == ',') c = '.';
    // A second "." means the text had two separators, as in "1.234,5", which gives the default
    // rather than a guess.
    if (number.empty() || CountChar('.', number) > 1) return defaultValue;
    double value = 0;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // A "-" kept in the middle, as in "1-2", stops from_chars before the end and gives the
    // default.
    if (ec != std::errc() || ptr != end) return defaultValue;
    return value;
}

std::string SafeFileName(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Bytes are compared unsigned, so bytes from 128 up are not negative. Bytes below 32 and
        // byte 128 pass unchanged, and lower-casing touches only A-Z.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 32 && b <= 35) || (b >= 37 && b <= 39) || b == 42 || b == 43 || b == 47 || b == 58 || b == 63 ||
            b == 64 || b == 92)
            c = '-';
        else if (b >= 129)
            c = '_';
        else if (b >= 'A' && b <= 'Z')
            c = static_cast<char>(b - 'A' + 'a');
    }
    return out;
}

std::string Trim(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

std::string UpperCaseAscii(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
