// Program entry: the application's title, Qt's Hungarian texts, the program
// folders, and the main window, whose creation runs the start-up sequence. A
// start-up that was abandoned shows nothing and ends the message loop at once.
#include <QApplication>

#include "AppFolders.h"
#include "QtTranslation.h"
#include "Tfrm_Main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora.Sz Számla iktatás"));
    InstallQtTranslation();
    InitProgramFolders();
    Tfrm_Main mainWindow;
    if (!mainWindow.Stopping()) mainWindow.show();
    return app.exec();
}
