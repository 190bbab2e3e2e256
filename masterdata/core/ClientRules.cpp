#include "ClientRules.h"

#include <array>

#include "CodePage.h"
#include "SqlLiteral.h"
#include "TmySQLDatabase.h"

SqlLines ClientQueryLines() { return {"SELECT * FROM vw_ugyfel", "WHERE ugyfel > 0", "ORDER BY ugyfel_nev;"}; }

std::string ClientBaseCondition() { return "(ugyfel > 0)"; }

std::string ClientSearchColumns() { return "ugyfel_nev;ui;cimstr;telefon"; }

std::string ClientDeleteSql(int id) {
    const std::string key = std::to_string(id);
    return "DELETE FROM ugyfel WHERE ugyfel = " + key + " AND NOT EXISTS (SELECT 1 FROM iktato WHERE ugyfel = " +
           key + ");";
}

std::string ClientEntryCountSql(int id) {
    return "SELECT COUNT(*) FROM iktato WHERE ugyfel = " + std::to_string(id) + ";";
}

int DeleteClientIfUnused(TmySQLDatabase& db, int id) {
    if (db.ExecuteSql(ClientDeleteSql(id)) > 0) return 0;
    return db.ScalarIntOr(ClientEntryCountSql(id), 0);
}

std::string ClientInUseMessage(int entries) {
    return Utf8ToCp1250("Az ügyfél nem törölhető: ") + std::to_string(entries) +
           Utf8ToCp1250(" iktatott tétel hivatkozik rá (a törölt tételekkel együtt).");
}

std::string PostcodeTownSql(const std::string& postcode) {
    return "SELECT varos FROM irsz WHERE irsz=" + SqlQuote(Variant(postcode)) + ";";
}

namespace {

std::array<unsigned char, 256> BuildUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    // Lower-case letters of the 0x80-0xBF range (š ś ť ž ź ł ą ş ż ľ) and
    // their capitals.
    const unsigned char pairs[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E},
                                      {0x9F, 0x8F}, {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA},
                                      {0xBF, 0xAF}, {0xBE, 0xBC}};
    for (const auto& p : pairs) t[p[0]] = p[1];
    // à .. ţ; ß (0xDF) has no capital and ÷ (0xF7) is no letter.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 0x20);
    return t;
}

const std::array<unsigned char, 256> kUpper = BuildUpperTable();

}  // namespace

char UpperCase1250(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

bool StartsWord(const std::string& text, int caret) {
    if (text.empty()) return true;
    return caret > 0 && static_cast<size_t>(caret) <= text.size() && text[static_cast<size_t>(caret) - 1] == ' ';
}

char CapitaliseTyped(const std::string& text, int caret, char typed) {
    return StartsWord(text, caret) ? UpperCase1250(typed) : typed;
}

int ClientPictureIndex(int roll) {
    if (roll == 3) return 1;
    if (roll == 4) return 2;
    return 0;
}
