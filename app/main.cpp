// Program entry. Until the register view exists, the program opens the first
// database of the workstation's list and shows the owner organisation.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "AppFolders.h"
#include "CodePage.h"
#include "Configuration.h"
#include "ConnectionString.h"
#include "MessageBoxes.h"
#include "ProgramFolders.h"
#include "TmySQLDatabase.h"
#include "TextUtil.h"
#include "UiText.h"

namespace {

void ConnectTo(TmySQLDatabase& db, const ConnectionString& cs) {
    db.SetDatabaseName(cs.Database);
    db.SetHost(cs.Host);
    db.SetPort(static_cast<unsigned>(TextToInt(cs.Port)));
    db.SetUserName(cs.User);
    db.SetUserPassword(cs.Password);
    db.SetConnectionCharacterSet("latin2");
    db.SetConnectionCollation("latin2_hungarian_ci");
    db.Open();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora.Sz Számla iktatás"));
    InitProgramFolders();
    const WorkstationConfig config = ReadConfiguration(IniFile(IniPath()), DataDir());
    if (config.Connections.ConnectionStrings.empty()) {
        ShowError(Utf8ToCp1250("Nincs beállított adatbázis a ") + IniPath() + Utf8ToCp1250(" fájlban."));
        return 1;
    }
    const ConnectionString cs = ConnectionString::Parse(config.Connections.ConnectionStrings.front());
    TmySQLDatabase db("MySQLDatabase1");
    std::string owner;
    try {
        ConnectTo(db, cs);
        owner = db.ScalarTextOr("SELECT tulajdonos FROM tulajdonos;", "");
    } catch (const std::exception& e) {
        ShowError(Utf8ToCp1250("Sikertelen kapcsolódás: ") + e.what());
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("frm_Main"));
    window.setWindowTitle(ToUi("Velmora.Sz: [" + owner + "]"));
    auto* label = new QLabel(ToUi(owner), &window);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(18);
    label->setFont(font);
    window.setCentralWidget(label);
    window.statusBar()->showMessage(ToUi(cs.DisplayName));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
