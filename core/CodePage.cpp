#include "CodePage.h"

#include <unordered_map>

#include "CodeTable.h"

namespace {

// The data layer's Windows-1250 table; its bytes without a character
// (0x81, 0x83 ...) stand for the C1 control of the same number, so every byte
// has a code point and converts back to itself.
char16_t ByteToUnicode(unsigned char b) {
    const unsigned cp = CodeTableCodePoint(ctWin1250, b);
    return cp == 0 && b != 0 ? char16_t(b) : char16_t(cp);
}

char UnicodeToByte(char32_t cp) {
    static const std::unordered_map<char32_t, char> reverse = [] {
        std::unordered_map<char32_t, char> m;
        for (unsigned b = 0x80; b < 0x100; ++b) m[ByteToUnicode(static_cast<unsigned char>(b))] = static_cast<char>(b);
        return m;
    }();
    if (cp < 0x80) return static_cast<char>(cp);
    auto it = reverse.find(cp);
    return it == reverse.end() ? '?' : it->second;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns U+FFFD for a
// malformed sequence (consuming one byte), which then maps to '?'.
char32_t NextUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= text.size()) {  // sequence cut off by the end of the text
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

}  // namespace

std::u16string Cp1250ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out += ByteToUnicode(static_cast<unsigned char>(c));
    return out;
}

std::string Utf16ToCp1250(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;  // a character outside the BMP: one '?' for the pair
            out += '?';
        } else {
            out += UnicodeToByte(u);
        }
    }
    return out;
}

std::string Cp1250ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) AppendUtf8(out, ByteToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1250(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) out += UnicodeToByte(NextUtf8(text, i));
    return out;
}

std::string ToUtf8(std::string_view text) { return Cp1250ToUtf8(text); }
