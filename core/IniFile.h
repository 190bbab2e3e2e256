#pragma once
// A Windows-style INI file of Windows-1250 bytes ("[section]" lines followed
// by "key=value" lines). Every call opens the file by name, so what one part
// of the program writes the next reader sees at once. Section and key names
// compare without regard to ASCII case. A missing, empty, unreadable or
// garbled file reads as empty: every read gives its default.
// Writing keeps all other lines (other sections, keys, comments) and their
// order, writes CR LF line ends and creates missing parent folders; a write
// that fails throws std::runtime_error.
#include <string>

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // The value with blanks trimmed at both ends, or defaultValue when the key
    // (or the file) is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // A value that is not a whole decimal number in int range gives defaultValue.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    // Any non-zero integer is true.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    bool KeyExists(const std::string& section, const std::string& key) const;

    // Line breaks inside a value would start new lines of the file; they are
    // written as spaces.
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    void WriteInteger(const std::string& section, const std::string& key, int value) const;
    // Written as "1" or "0".
    void WriteBool(const std::string& section, const std::string& key, bool value) const;

private:
    std::string path_;
};
