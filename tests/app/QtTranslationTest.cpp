// Qt's own texts a clerk meets: the file dialog and a text field's context menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "QtTranslation.h"
#include "UiText.h"

TEST(QtTranslation, FileDialogAndContextMenuAreHungarian) {
    ASSERT_TRUE(InstallQtTranslation());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), U("Mégse"));

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);  // without the shortcut
    EXPECT_TRUE(texts.contains(U("&Visszavonás"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(U("&Beillesztés"))) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("&Undo")));

    // Qt's own dialog, as the offscreen and plain X platforms show it.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), U("Keresés itt:"));
}
