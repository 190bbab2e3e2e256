/*
 * Converts program-text paths to and from the file system's UTF-8 form, and builds hidden, unique
 * temporary names beside a target for files that are written and then renamed.
 */
#include "PathText.h"

#include <unistd.h>

#include <cstdio>
#include <random>

#include "CodePage.h"

std::filesystem::path ToFsPath(const std::string& path) {
    const std::string utf8 = ToUtf8(path);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromFsPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return Utf8ToCp1250(std::string(utf8.begin(), utf8.end()));
}

std::filesystem::path WriterTempPath(const std::filesystem::path& target, const std::string& suffix) {
    // Each thread gets its own engine, seeded once, so threads never share generator state.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char unique[48];
    std::snprintf(unique, sizeof unique, ".%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random()));
    std::filesystem::path temporary = target;
    // For target "/d/a.txt", process 42 and suffix ".part" this gives "/d/.a.txt.42-" followed by
    // 16 hex digits and ".part".
    temporary.replace_filename("." + target.filename().string() + unique + suffix);
    return temporary;
}
