#pragma once
// 8-bit code tables and the byte-by-byte text conversion between the
// database's code table and the workstation's (Windows-1250). A byte below
// 128 stays; a byte above maps through its Unicode code point to the first
// position of the target table holding the same code point; a byte without
// a counterpart stays as it is. Either table being ctNone means no conversion.
// The tables are constant, so every function here is safe from any thread.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum TCodeTable {
    ctNone,
    ctIso8859_1,
    ctIso8859_2,
    ctIso8859_4,
    ctIso8859_7,
    ctIso8859_8,
    ctIso8859_9,
    ctIso8859_10,
    ctWin1250,
    ctWin1251,
    ctWin1252,
    ctWin1253,
    ctWin1254,
    ctWin1255,
    ctWin1256,
    ctWin1257,
    ctWin1258,
    ctKoi8R,
    ctCodeTableCount
};

using TCodeTableMap = std::array<unsigned char, 256>;

// The code table of a server character set name ("latin2", "hungarian",
// "cp1250" ...), chosen by its upper-cased prefix; ctNone for utf8 and the like.
TCodeTable CodeTableOfCharacterSet(std::string_view characterSetName);
// The code table of a Windows ANSI code page: 1250..1258, otherwise ctNone.
TCodeTable CodeTableOfCodePage(int codePage);
// The program's own 8-bit code page is Windows-1250 on every machine.
constexpr TCodeTable ClientCodeTableOfProgram() { return ctWin1250; }

// Unicode code point of byte b in table t; 0 where the table has no character
// (a byte below 128 is its own code point). ctNone gives 0 for b >= 128.
unsigned CodeTableCodePoint(TCodeTable table, unsigned char b);

// The 256-byte translation from one table to the other (identity when they
// are the same or either is ctNone).
TCodeTableMap BuildCodeTableMap(TCodeTable from, TCodeTable to);
bool IsIdentityMap(const TCodeTableMap& map);
// The bytes of table `from` that have no character in table `to` (nothing
// when the tables are the same or either is ctNone). Bytes below 128 always
// have one.
using TCodeTableGaps = std::array<bool, 256>;
TCodeTableGaps BuildCodeTableGaps(TCodeTable from, TCodeTable to);
void ApplyCodeTableMap(const TCodeTableMap& map, char* data, std::size_t length);
void ApplyCodeTableMap(const TCodeTableMap& map, std::string& text);

std::string ConvertCodeTable(std::string_view text, TCodeTable from, TCodeTable to);

// The pair the program needs: the latin2 database and the Windows-1250 program.
std::string Iso88592ToCp1250(std::string_view text);
std::string Cp1250ToIso88592(std::string_view text);
