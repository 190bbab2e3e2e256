#pragma once
// The widget boundary: program texts are Windows-1250 bytes, widgets hold
// QString. A character Windows-1250 cannot hold becomes '?' on the way in.
#include <QString>
#include <string>

QString ToUi(const std::string& text);
std::string FromUi(const QString& text);
