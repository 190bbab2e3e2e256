/*
 * Sends synthetic Qt key events and waits for window activation on behalf of the GUI tests.
 */
#include "WidgetInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

void TypeText(QWidget* widget, const QString& text) {
    // Each character goes out as a Key_unknown click that carries only its text, so no key code is
    // needed for accented letters.
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TypeText(QWidget* widget, const char* utf8) { TypeText(widget, QString::fromUtf8(utf8)); }

void ShowAndActivate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window did not become active";
}
