#pragma once
// A scratch folder for one test (the support library's ScratchDir) with the
// attachment tests' file writer. Paths are UTF-8 here, which the program
// texts (Windows-1250) are converted to where needed.
#include <filesystem>
#include <fstream>
#include <string>

#include "FileBytes.h"
#include "ScratchDir.h"

class TestFolder {
public:
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    ScratchDir scratch_;
    std::filesystem::path path_{scratch_.Path()};
};
