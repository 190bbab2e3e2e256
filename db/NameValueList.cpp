/*
 * Looks up and sets "Name=Value" lines in a plain vector of strings. IndexOfName scans from the
 * front, so the first matching line wins, and both NameValue and SetNameValue go through it. Lines
 * without '=' never match.
 */
#include "NameValueList.h"

#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Letters compare through std::tolower, so "uid" finds "UID".
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string_view NameOf(const std::string& line) {
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string_view(line) : std::string_view(line).substr(0, eq);
}

}  // namespace

int IndexOfName(const TNameValueList& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A line without '=' is skipped even when it equals the name.
        if (list[i].find('=') != std::string::npos && SameName(NameOf(list[i]), name)) return static_cast<int>(i);
    }
    return -1;
}

std::string NameValue(const TNameValueList& list, std::string_view name) {
    const int index = IndexOfName(list, name);
    if (index < 0) return {};
    const std::string& line = list[static_cast<std::size_t>(index)];
    // The value is all after the first '=', so "PWD=a=b" gives "a=b".
    return line.substr(line.find('=') + 1);
}

void SetNameValue(TNameValueList& list, std::string_view name, std::string_view value) {
    std::string line(name);
    line += '=';
    line += value;
    const int index = IndexOfName(list, name);
    // The whole line is rewritten, so the name takes the spelling passed in.
    if (index < 0)
        list.push_back(std::move(line));
    else
        list[static_cast<std::size_t>(index)] = std::move(line);
}
