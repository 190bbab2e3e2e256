/*
 * Maps server character set names and Windows code pages to code tables, and converts 8-bit text
 * between tables through 256-byte maps derived from each table's Unicode code points.
 * BuildCodeTableMap is the core. ConvertCodeTable builds a fresh map on each call, while the
 * latin2/Windows-1250 pair reuses maps built once in function-local statics. ApplyCodeTableMap
 * rewrites bytes in place and skips bytes below 128.
 */
#include "CodeTable.h"

#include <cctype>

#include "CodeTableData.h"

namespace {

struct PrefixEntry {
    const char* prefix;
    TCodeTable table;
};

// Server character set names by prefix. latin5 is the Turkish set, so it gets
// ISO 8859-9.
constexpr PrefixEntry kCharacterSetPrefixes[] = {
    {"LATIN1", ctIso8859_1},    {"CZECH", ctIso8859_1},  {"GERMAN1", ctIso8859_1}, {"LATIN2", ctIso8859_2},
    {"HUNGARIAN", ctIso8859_2}, {"CROAT", ctIso8859_2},  {"ESTONIA", ctIso8859_4}, {"LATIN5", ctIso8859_9},
    {"GREEK", ctIso8859_7},     {"HEBREW", ctIso8859_8}, {"DANISH", ctIso8859_10}, {"SWE7", ctIso8859_10},
    {"WIN1250", ctWin1250},     {"CP1251", ctWin1251},   {"WIN1251", ctWin1251},   {"CP1257", ctWin1257},
    {"KOI8-RU", ctKoi8R},       {"KOI8-UKR", ctKoi8R},   {"KOI8_RU", ctKoi8R},
};

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

const TCodeTableMap& Latin2ToWin1250() {
    // Built on first use. Initialization of a local static runs once even with concurrent callers
    // (C++11 and later).
    static const TCodeTableMap map = BuildCodeTableMap(ctIso8859_2, ctWin1250);
    return map;
}

const TCodeTableMap& Win1250ToLatin2() {
    static const TCodeTableMap map = BuildCodeTableMap(ctWin1250, ctIso8859_2);
    return map;
}

std::string Converted(const TCodeTableMap& map, std::string_view text) {
    std::string result(text);
    ApplyCodeTableMap(map, result);
    return result;
}

}  // namespace

TCodeTable CodeTableOfCharacterSet(std::string_view characterSetName) {
    std::string upper;
    upper.reserve(characterSetName.size());
    for (char c : characterSetName) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const PrefixEntry& entry : kCharacterSetPrefixes) {
        // The first entry whose prefix matches wins, so "hungarian" and "hungarian_ci" both give
        // ISO 8859-2. A name that matches none, such as "utf8", gives ctNone.
        if (StartsWith(upper, entry.prefix)) return entry.table;
    }
    return ctNone;
}

TCodeTable CodeTableOfCodePage(int codePage) {
    if (codePage < 1250 || codePage > 1258) return ctNone;
    // Relies on ctWin1250..ctWin1258 being consecutive in the enum: 1252 gives ctWin1250 + 2,
    // which is ctWin1252.
    return static_cast<TCodeTable>(ctWin1250 + (codePage - 1250));
}

unsigned CodeTableCodePoint(TCodeTable table, unsigned char b) {
    if (b < 128) return b;
    if (table <= ctNone || table >= ctCodeTableCount) return 0;
    // The data has no row for ctNone, so the table's upper half is row table - 1, indexed by b -
    // 128.
    return kCodeTableUpperHalves[table - 1][b - 128];
}

TCodeTableMap BuildCodeTableMap(TCodeTable from, TCodeTable to) {
    TCodeTableMap map{};
    for (unsigned b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
    if (from == to || from == ctNone || to == ctNone) return map;
    for (unsigned b = 128; b < 256; ++b) {
        const unsigned codePoint = CodeTableCodePoint(from, static_cast<unsigned char>(b));
        if (codePoint == 0) continue;  // undefined in the source table: left alone
        // A source character whose code point is ASCII maps down to that ASCII byte.
        if (codePoint < 128) {
            map[b] = static_cast<unsigned char>(codePoint);
            continue;
        }
        // The first target byte with the same code point is taken. If none matches, the byte keeps
        // its identity entry.
        for (unsigned t = 128; t < 256; ++t) {
            if (CodeTableCodePoint(to, static_cast<unsigned char>(t)) == codePoint) {
                map[b] = static_cast<unsigned char>(t);
                break;
            }
        }
    }
    return map;
}

TCodeTableGaps BuildCodeTableGaps(TCodeTable from, TCodeTable to) {
    TCodeTableGaps gaps{};
    if (from == to || from == ctNone || to == ctNone) return gaps;
    for (unsigned b = 128; b < 256; ++b) {
        const unsigned codePoint = CodeTableCodePoint(from, static_cast<unsigned char>(b));
        // Code point 0 (undefined in the source) always counts as a gap, and an ASCII code point
        // never does. Entries below 128 stay false.
        bool found = codePoint != 0 && codePoint < 128;
        for (unsigned t = 128; !found && codePoint != 0 && t < 256; ++t)
            found = CodeTableCodePoint(to, static_cast<unsigned char>(t)) == codePoint;
        gaps[b] = !found;
    }
    return gaps;
}

bool IsIdentityMap(const TCodeTableMap& map) {
    for (unsigned b = 0; b < 256; ++b) {
        if (map[b] != b) return false;
    }
    return true;
}

void ApplyCodeTableMap(const TCodeTableMap& map, char* data, std::size_t length) {
    // Only length bounds the loop, so embedded zero bytes are converted like any other byte.
    for (std::size_t i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b >= 128) data[i] = static_cast<char>(map[b]);
    }
}

void ApplyCodeTableMap(const TCodeTableMap& map, std::string& text) {
    ApplyCodeTableMap(map, text.data(), text.size());
}

std::string ConvertCodeTable(std::string_view text, TCodeTable from, TCodeTable to) {
    if (from == to || from == ctNone || to == ctNone) return std::string(text);
    return Converted(BuildCodeTableMap(from, to), text);
}

std::string Iso88592ToCp1250(std::string_view text) { return Converted(Latin2ToWin1250(), text); }

std::string Cp1250ToIso88592(std::string_view text) { return Converted(Win1250ToLatin2(), text); }
