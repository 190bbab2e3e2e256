/*
 * Converts paths between Windows-1250 program text and std::filesystem::path, always going through
 * UTF-8 in the u8string form.
 */
#include "PathText.h"

#include "CodePage.h"

std::filesystem::path ToFsPath(const std::string& path) {
    const std::string utf8 = ToUtf8(path);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromFsPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return Utf8ToCp1250(std::string(utf8.begin(), utf8.end()));
}
