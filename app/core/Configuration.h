#pragma once
// The workstation values kept in the configuration file, read at start-up and
// written back when the main window closes (the connection entries are read
// separately: ConnectionList.h).
#include <string>

#include "IniFile.h"

struct WorkstationConfig {
    std::string ColumnFlags = std::string(17, 'I');  // Mezok/Mezok, always 17 characters
    std::string LastUser;                             // User/LastUser
    int FontSize = 9;                                 // Font/Size
    std::string PrinterName;                          // Printers/Printer
    std::string LangFile;                             // Lang/Lang
    std::string HtmlDir;                              // Adatbazis/HtmlUt
    bool FullScreen = true;                           // Alapertek/TeljesKep
    bool PrintNonZeroOnly = false;                    // Alapertek/CsakNemNulla
    int MainLeft = 5;                                 // Alapertek/Bal
    int MainTop = 5;                                  // Alapertek/Felul
    int MainHeight = 400;                             // Alapertek/Magas
    int MainWidth = 640;                              // Alapertek/Szeles
};

// Reads the keys in the file's documented order; dataDir gives the defaults
// of LangFile (dataDir + "/Lang.ini") and HtmlDir (dataDir + "/Html"). The
// HTML folder is created with its missing parents when it does not exist
// (a failure there is left to the export that needs the folder).
WorkstationConfig ReadConfiguration(const IniFile& ini, const std::string& dataDir);
// Writes every value back, in the documented order.
void WriteConfiguration(const IniFile& ini, const WorkstationConfig& config);
