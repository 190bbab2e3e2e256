#pragma once
// File paths are program texts (Windows-1250) like every other text; the
// file system speaks UTF-8. Convert at the point of the system call.
#include <filesystem>
#include <string>

std::filesystem::path ToFsPath(const std::string& path);
std::string FromFsPath(const std::filesystem::path& path);
