/*
 * Decides and holds the program's folders. LocateProgramFolders applies the location rule,
 * SetProgramFolders stores the result in one function-local instance, and the three getters read
 * that instance. ExecutableDir reads the running program's folder from the /proc link. IsImageFile
 * checks that a path exists and what extension it has.
 */
#include "ProgramFolders.h"

#include <system_error>

#include "PathText.h"
#include "TextUtil.h"

namespace {

ProgramFolders& Current() {
    static ProgramFolders folders;
    return folders;
}

std::string WithoutTrailingSlash(std::string path) {
    // The size check keeps a root "/" intact, and only one trailing slash is removed.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string ExecutableDir() {
    std::error_code ec;
    // Linux exposes the running executable through this link; when it cannot be read the folder is
    // unknown and "" is returned.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return WithoutTrailingSlash(FromFsPath(exe.parent_path()));
}

ProgramFolders LocateProgramFolders(const std::string& programDir, const std::string& commonAppDataDir) {
    ProgramFolders f;
    f.programDir = WithoutTrailingSlash(programDir);
    std::error_code ec;
    // With the error_code form, an unreadable folder counts as no file instead of throwing.
    if (std::filesystem::exists(ToFsPath(f.programDir + "/VelmoraSz.ini"), ec))
        f.dataDir = f.programDir;
    else if (!commonAppDataDir.empty())
        f.dataDir = WithoutTrailingSlash(commonAppDataDir) + "/VelmoraSz";
    else
        f.dataDir = f.programDir;
    f.iniPath = f.dataDir + "/VelmoraSz.ini";
    return f;
}

void SetProgramFolders(const ProgramFolders& folders) { Current() = folders; }
const std::string& ProgramDir() { return Current().programDir; }
const std::string& DataDir() { return Current().dataDir; }
const std::string& IniPath() { return Current().iniPath; }

bool IsImageFile(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p = ToFsPath(path);
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) return false;
    // The extension comes back as program text and is upper-cased in ASCII, so ".Png" and ".PNG"
    // both match.
    const std::string ext = UpperCaseAscii(FromFsPath(p.extension()));
    return ext == ".BMP" || ext == ".PNG" || ext == ".JPG" || ext == ".JPEG" || ext == ".ICO";
}
