/*
 * Reads and writes single keys of the file at IniPath(), building a fresh IniFile for each call.
 * While the path is empty, reads return their default without touching any file, and writes throw
 * std::logic_error before anything is written.
 */
#include "IniAccess.h"

#include <stdexcept>

#include "IniFile.h"
#include "ProgramFolders.h"

namespace {

// IniPath() is read again on each call, so every access uses the path current at that moment.
IniFile ConfigFile() { return IniFile(IniPath()); }

IniFile WritableConfigFile() {
    // Checked first, so an empty path never reaches IniFile for writing.
    if (IniPath().empty()) throw std::logic_error("The configuration file's location is not set.");
    return ConfigFile();
}

}  // namespace

std::string IniReadString(const std::string& section, const std::string& key, const std::string& defaultValue) {
    // The same empty-path check as the other two reads.
    if (IniPath().empty()) return defaultValue;
    return ConfigFile().ReadString(section, key, defaultValue);
}

int IniReadInteger(const std::string& section, const std::string& key, int defaultValue) {
    if (IniPath().empty()) return defaultValue;
    return ConfigFile().ReadInteger(section, key, defaultValue);
}

bool IniReadBool(const std::string& section, const std::string& key, bool defaultValue) {
    if (IniPath().empty()) return defaultValue;
    return ConfigFile().ReadBool(section, key, defaultValue);
}

void IniWriteString(const std::string& section, const std::string& key, const std::string& value) {
    WritableConfigFile().WriteString(section, key, value);
}

void IniWriteInteger(const std::string& section, const std::string& key, int value) {
    WritableConfigFile().WriteInteger(section, key, value);
}

void IniWriteBool(const std::string& section, const std::string& key, bool value) {
    WritableConfigFile().WriteBool(section, key, value);
}
