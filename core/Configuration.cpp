/*
 * Maps the configuration file's keys to WorkstationConfig and back. Each read passes the same
 * default the struct field has, so a missing key gives the struct's value. Reading also creates
 * the HTML folder as a side effect. Writing leaves out the connection entries.
 */
#include "Configuration.h"

#include <system_error>

#include "PathText.h"
#include "VarConvert.h"

WorkstationConfig ReadConfiguration(const IniFile& ini, const std::string& dataDir) {
    WorkstationConfig c;
    c.Connections = ReadStartupConnections(ini);
    // Whatever length the stored value has, it is brought to exactly 17 characters.
    c.ColumnFlags = VarToFixedStr(Variant(ini.ReadString("Mezok", "Mezok", std::string(17, 'I'))), 17);
    c.LastUser = ini.ReadString("User", "LastUser", "");
    c.FontSize = ini.ReadInteger("Font", "Size", 9);
    c.PrinterName = ini.ReadString("Printers", "Printer", "");
    c.LangFile = ini.ReadString("Lang", "Lang", dataDir + "/Lang.ini");
    c.HtmlDir = ini.ReadString("Adatbazis", "HtmlUt", dataDir + "/Html");
    // An empty HtmlUt value skips folder creation.
    if (!c.HtmlDir.empty()) {
        std::error_code ec;
        // The error_code overload keeps a failure from throwing, so start-up goes on.
        std::filesystem::create_directories(ToFsPath(c.HtmlDir), ec);
    }
    c.FullScreen = ini.ReadBool("Alapertek", "TeljesKep", true);
    c.PrintNonZeroOnly = ini.ReadBool("Alapertek", "CsakNemNulla", false);
    c.MainLeft = ini.ReadInteger("Alapertek", "Bal", 5);
    c.MainTop = ini.ReadInteger("Alapertek", "Felul", 5);
    c.MainHeight = ini.ReadInteger("Alapertek", "Magas", 400);
    c.MainWidth = ini.ReadInteger("Alapertek", "Szeles", 640);
    return c;
}

void WriteConfiguration(const IniFile& ini, const WorkstationConfig& c) {
    ini.WriteString("Mezok", "Mezok", c.ColumnFlags);
    ini.WriteString("User", "LastUser", c.LastUser);
    ini.WriteString("Lang", "Lang", c.LangFile);
    ini.WriteInteger("Font", "Size", c.FontSize);
    ini.WriteString("Printers", "Printer", c.PrinterName);
    ini.WriteString("Adatbazis", "HtmlUt", c.HtmlDir);
    ini.WriteBool("Alapertek", "TeljesKep", c.FullScreen);
    ini.WriteBool("Alapertek", "CsakNemNulla", c.PrintNonZeroOnly);
    ini.WriteInteger("Alapertek", "Bal", c.MainLeft);
    ini.WriteInteger("Alapertek", "Felul", c.MainTop);
    ini.WriteInteger("Alapertek", "Magas", c.MainHeight);
    ini.WriteInteger("Alapertek", "Szeles", c.MainWidth);
}
