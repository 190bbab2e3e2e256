// Connection entries of a workstation's configuration file, for the scripts.
//   velmorasz-constr demo INI "db;host;port;user;pwd;display name"
//       writes entry 1 unless the user keeps a connection of his own there
//   velmorasz-constr get INI N
//       prints entry N in plain text
// Arguments and output are UTF-8; the file holds Windows-1250.
#include <cstdio>
#include <exception>
#include <string>

#include "CodePage.h"
#include "ConnectionList.h"
#include "ConnectionString.h"
#include "IniFile.h"
#include "TextUtil.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "Használat:\n"
                 "  velmorasz-constr demo INI \"adatbázis;gép;port;felhasználó;jelszó;megjelenített név\"\n"
                 "  velmorasz-constr get INI N\n");
    return 2;
}

int WriteDemoEntry(const IniFile& ini, const std::string& connectionText) {
    const ConnectionString wanted = ConnectionString::Parse(connectionText);
    const std::string current = ReadStoredConnection(ini, 1);
    if (!current.empty() && ConnectionString::Parse(current).DisplayName != wanted.DisplayName) {
        std::printf("A(z) %s fájl 1. kapcsolata a felhasználóé (%s), nem írtam át.\n", ToUtf8(ini.Path()).c_str(),
                    ToUtf8(ConnectionString::Parse(current).DisplayName).c_str());
        return 0;
    }
    WriteStoredConnection(ini, 1, wanted.FirstRunText());
    std::printf("A(z) %s fájl 1. kapcsolata: %s\n", ToUtf8(ini.Path()).c_str(), ToUtf8(wanted.DisplayName).c_str());
    return 0;
}

int PrintEntry(const IniFile& ini, const std::string& numberText) {
    const int n = TextToInt(numberText);
    if (n < 1 || n > kStoredConnectionCount || Trim(numberText) != std::to_string(n)) return Usage();
    std::printf("%s\n", ToUtf8(ReadStoredConnection(ini, n)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string command = argv[1];
    try {
        const IniFile ini(Utf8ToCp1250(argv[2]));
        if (command == "demo") return WriteDemoEntry(ini, Utf8ToCp1250(argv[3]));
        if (command == "get") return PrintEntry(ini, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", ToUtf8(e.what()).c_str());
        return 1;
    }
    return Usage();
}
