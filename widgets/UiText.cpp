/*
 * Converts between Windows-1250 bytes and QString through UTF-16.
 */
#include "UiText.h"

#include "CodePage.h"

QString ToUi(const std::string& text) { return QString::fromStdU16String(Cp1250ToUtf16(text)); }

std::string FromUi(const QString& text) { return Utf16ToCp1250(text.toStdU16String()); }
