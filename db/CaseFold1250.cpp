/*
 * Compares Windows-1250 text regardless of case through two 256-entry tables built once during
 * static initialization. kLower maps each byte to its lower-case form, and kUpper is derived from
 * it by inverting every entry that changed. All comparison functions fold both sides through
 * kLower and compare the results byte by byte, so they agree on what counts as equal.
 */
#include "CaseFold1250.h"

#include <array>

namespace {

std::array<unsigned char, 256> BuildLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 32);
    // Upper-case letters of the 0x80-0xBF range and their lower-case forms.
    const unsigned char pairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
                                      {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}};
    for (const auto& p : pairs) t[p[0]] = p[1];
    // The C0..DE block lowers by 0x20, except D7, which keeps its own value.
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) t[c] = static_cast<unsigned char>(c + 0x20);
    return t;
}

const std::array<unsigned char, 256> kLower = BuildLowerTable();

// The same pairs the other way round.
std::array<unsigned char, 256> BuildUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 0; c < 256; ++c)
        if (kLower[c] != c) t[kLower[c]] = static_cast<unsigned char>(c);
    return t;
}

// Built from kLower, which is defined earlier in this translation unit and so is initialized
// first.
const std::array<unsigned char, 256> kUpper = BuildUpperTable();

}  // namespace

unsigned char FoldCase1250(unsigned char c) { return kLower[c]; }

char UpperCase1250(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

bool EqualNoCase1250(std::string_view a, std::string_view b) {
    // The length check first turns the prefix test into a whole-string test.
    return a.size() == b.size() && StartsWithNoCase1250(a, b);
}

bool StartsWithNoCase1250(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (kLower[static_cast<unsigned char>(text[i])] != kLower[static_cast<unsigned char>(prefix[i])]) return false;
    return true;
}

int CompareNoCase1250(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int x = kLower[static_cast<unsigned char>(a[i])];
        const int y = kLower[static_cast<unsigned char>(b[i])];
        if (x != y) return x - y;
    }
    // With equal common bytes the shorter text sorts first, so "abc" comes before "ABCD".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
