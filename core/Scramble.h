#pragma once
// The stored form of connection strings in the configuration file: not
// encryption, only keeps passwords from being read at a glance.
#include <string>

// Three random characters, then each byte + 1 (255 wraps to 0) followed by a
// random character; random characters are codes 33..87. Two calls on the
// same text give different results.
std::string ScrambleText(const std::string& text);
// Drops the first three characters and takes every other one, minus 1.
std::string UnscrambleText(const std::string& text);
