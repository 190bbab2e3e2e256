#pragma once
// Windows-1250 is the program's 8-bit code page on every machine, whatever the
// locale says. These conversions are the only bridge between those bytes and
// Unicode (UTF-8 for files and the OS, UTF-16 for Qt).
#include <string>
#include <string_view>

// Bytes that Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98)
// travel as the C1 control of the same number, so every byte survives a
// round trip.
std::u16string Cp1250ToUtf16(std::string_view text);
std::string Utf16ToCp1250(std::u16string_view text);

std::string Cp1250ToUtf8(std::string_view text);
// Invalid UTF-8 sequences and characters Windows-1250 cannot hold become '?'.
// Hungarian literals of the (UTF-8) sources become program texts this way.
std::string Utf8ToCp1250(std::string_view text);

// The name the rest of the program uses for the Windows-1250 -> UTF-8 step.
std::string ToUtf8(std::string_view text);
