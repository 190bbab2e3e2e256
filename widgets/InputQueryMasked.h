#pragma once
// A one-line text prompt built at run time, laid out in dialog units of its
// font like a platform dialog box.
#include <QSize>
#include <string>

class QFontMetrics;

// Width: the advance of "A".."Z" + "a".."z" divided (integer) by 52;
// height: the font's line height.
QSize AverageCharSize(const QFontMetrics& metrics);

// Asks for one text under the given caption and prompt. editMask is a Qt
// input mask; an empty mask allows any text, at most 255 characters. On "OK"
// value receives the typed text and the result is true; otherwise value is
// unchanged and the result is false.
bool InputQueryMasked(const std::string& caption, const std::string& prompt, const std::string& editMask,
                      std::string& value);
