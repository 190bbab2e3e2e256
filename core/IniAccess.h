#pragma once
// Single-key access to the workstation's configuration file (IniPath()).
#include <string>

std::string IniReadString(const std::string& section, const std::string& key, const std::string& defaultValue);
int IniReadInteger(const std::string& section, const std::string& key, int defaultValue);
bool IniReadBool(const std::string& section, const std::string& key, bool defaultValue);

// Throw std::runtime_error when the file cannot be written (or when the
// program folders were never set).
void IniWriteString(const std::string& section, const std::string& key, const std::string& value);
void IniWriteInteger(const std::string& section, const std::string& key, int value);
void IniWriteBool(const std::string& section, const std::string& key, bool value);
