#pragma once
// The platform's known folders, and the program-start routine that fixes the
// program-wide folders (ProgramFolders.h) from them.
#include <string>

// The shared data folder (the XDG data folder), "" when the platform has none.
std::string CommonAppDataDir();
// The user's documents folder, "" when the platform has none.
std::string DocumentsDir();
// ProgramDir, DataDir and IniPath by the location rule; call once at start.
void InitProgramFolders();
