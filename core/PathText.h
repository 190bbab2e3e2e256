#pragma once
// File paths are program texts (Windows-1250) like every other text; the
// file system speaks UTF-8. Convert at the point of the system call.
#include <filesystem>
#include <string>

std::filesystem::path ToFsPath(const std::string& path);
std::string FromFsPath(const std::filesystem::path& path);

// A name beside target for a file being written before it is renamed over
// target: hidden, and unique to this writer (process id and a random part),
// so that two programs or workstations writing the same target never rename
// each other's half-written file into place. suffix is e.g. ".part".
std::filesystem::path WriterTempPath(const std::filesystem::path& target, const std::string& suffix);
