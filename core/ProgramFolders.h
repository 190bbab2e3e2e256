#pragma once
// The program-wide folders, set once at program start before any window
// exists: the program's folder, the folder of the configuration file and the
// file's full path. Paths are Windows-1250 texts with "/" separators and no
// trailing "/".
#include <string>

struct ProgramFolders {
    std::string programDir;
    std::string dataDir;
    std::string iniPath;
};

// The executable's folder (case kept: Linux paths are case-sensitive).
std::string ExecutableDir();

// The location rule: a VelmoraSz.ini beside the program wins; otherwise the
// shared data folder + "/VelmoraSz"; when that folder is unknown (empty), the
// program's folder.
ProgramFolders LocateProgramFolders(const std::string& programDir, const std::string& commonAppDataDir);

// The values in force. Until SetProgramFolders runs, all three are empty:
// configuration reads then give their defaults and writes fail.
void SetProgramFolders(const ProgramFolders& folders);
const std::string& ProgramDir();
const std::string& DataDir();
const std::string& IniPath();

// False for an empty path or a missing file; otherwise true for the
// extensions .bmp, .png, .jpg, .jpeg and .ico (any case).
bool IsImageFile(const std::string& path);
