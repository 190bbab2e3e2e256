/*
 * Reads the workstation configuration into AppState, then takes the run's connection string from
 * its entries through the chooser dialog, or leaves it empty for the first-run dialog.
 */
#include "StartUpConnection.h"

#include "AppState.h"
#include "CodePage.h"
#include "Configuration.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "Tfrm_AdatbazisValaszt.h"
#include "Tfrm_Init.h"
#include "WorkstationState.h"

bool ChooseStartUpConnection() {
    const WorkstationConfig config = ReadConfiguration(IniFile(IniPath()), DataDir());
    ApplyConfiguration(config, AppState);
    // Cleared first, so an empty value afterwards means the file held no entry and the caller runs
    // FirstRunConnection.
    AppState.ConnectionString.clear();
    const StartupConnections& entries = config.Connections;
    if (entries.ConnectionStrings.empty()) return true;
    const int chosen =
        ChooseDatabase(entries.Labels, entries.ConnectionStrings, Utf8ToCp1250("Velmora.Sz adatbázis választás"));
    if (chosen < 0) return false;
    AppState.ConnectionString = entries.ConnectionStrings[static_cast<size_t>(chosen)];
    return true;
}

bool FirstRunConnection() { return FirstRunSetup(); }
