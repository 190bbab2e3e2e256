/*
 * Reads the platform's data and documents folders through QStandardPaths in program text form, and
 * feeds them with the executable's folder to the program-folder locator.
 */
#include "AppFolders.h"

#include <QStandardPaths>

#include "ProgramFolders.h"
#include "UiText.h"

std::string CommonAppDataDir() { return FromUi(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)); }

std::string DocumentsDir() { return FromUi(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)); }

void InitProgramFolders() { SetProgramFolders(LocateProgramFolders(ExecutableDir(), CommonAppDataDir())); }
