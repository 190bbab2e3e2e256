#pragma once
// The widget boundary: program texts are Windows-1250 bytes, widgets hold
// QString. A character Windows-1250 cannot hold becomes '?' on the way in.
#include <QString>
#include <string>

QString ToUi(const std::string& text);
// A Hungarian literal of our UTF-8 sources, for a widget; its program-text
// twin is Utf8ToCp1250 (core/CodePage.h).
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
std::string FromUi(const QString& text);
