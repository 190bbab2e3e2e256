#pragma once
// A scratch folder for one test (the support library's ScratchDir) with the
// attachment tests' two file helpers. Paths are UTF-8 here, which the program
// texts (Windows-1250) are converted to where needed.
#include <filesystem>
#include <fstream>
#include <string>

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
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    ScratchDir scratch_;
    std::filesystem::path path_{scratch_.Path()};
};
