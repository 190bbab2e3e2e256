#pragma once
// Driving windows as a person does, for the tests that show them (the
// velmora_testsupport_gui library, linked by every GUI test).
#include <QString>

class QWidget;

// Types text into widget one text key event per character, so accented and
// other non-ASCII letters arrive as typed: QTest::keyClicks asserts on them
// in Qt 6.4.
void TypeText(QWidget* widget, const QString& text);
void TypeText(QWidget* widget, const char* utf8);

// Shows window, makes it the active window and waits until it is. A fatal
// failure is recorded when it never becomes active; wrap the call in
// ASSERT_NO_FATAL_FAILURE where the test should stop there.
void ShowAndActivate(QWidget& window);
