#pragma once
// The workstation values kept in the configuration file, read at start-up and
// written back when the main window closes. The connection entries are only
// read here (the first-run dialog and the storage list write them).
#include <string>

#include "ConnectionList.h"
#include "IniFile.h"

struct WorkstationConfig {
    StartupConnections Connections;                  // Adatbazis/ConStr1..25 offered at start-up
    std::string ColumnFlags = std::string(17, 'I');  // Mezok/Mezok, always 17 characters
    std::string LastUser;                            // User/LastUser
    int FontSize = 9;                                // Font/Size
    std::string PrinterName;                         // Printers/Printer
    std::string LangFile;                            // Lang/Lang
    std::string HtmlDir;                             // Adatbazis/HtmlUt
    bool FullScreen = true;                          // Alapertek/TeljesKep
    bool PrintNonZeroOnly = false;                   // Alapertek/CsakNemNulla
    int MainLeft = 5;                                // Alapertek/Bal
    int MainTop = 5;                                 // Alapertek/Felul
    int MainHeight = 400;                            // Alapertek/Magas
    int MainWidth = 640;                             // Alapertek/Szeles
};

// Reads the connection entries, then the other keys in the file's order; dataDir gives the defaults
// of LangFile (dataDir + "/Lang.ini") and HtmlDir (dataDir + "/Html"). The
// HTML folder is created with its missing parents when it does not exist
// (a failure there is left to the export that needs the folder).
WorkstationConfig ReadConfiguration(const IniFile& ini, const std::string& dataDir);
// Writes every value but the connection entries back, in the file's order.
void WriteConfiguration(const IniFile& ini, const WorkstationConfig& config);
