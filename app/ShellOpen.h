#pragma once
// The desktop's "open" operation: a document, a web address, a mail link or a
// program is handed to the desktop (xdg-open) without waiting for it, with the
// program's folder as working folder. The target is a program text
// (Windows-1250).
#include <string>

// True when the hand-over was started; what the opened program does
// afterwards is not seen here.
bool ShellOpen(const std::string& target);
