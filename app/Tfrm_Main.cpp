#include "Tfrm_Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <filesystem>

#include "AppColors.h"
#include "AppState.h"
#include "AttachmentFtp.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "ConnectionSetup.h"
#include "ConnectionString.h"
#include "DataSetOutput.h"
#include "ErrorLeadLine.h"
#include "FormPosition.h"
#include "FtpTransfer.h"
#include "IniFile.h"
#include "Lookups.h"
#include "MainMenus.h"
#include "MessageBoxes.h"
#include "PathText.h"
#include "ProgramFolders.h"
#include "RegisterNumberKey.h"
#include "RegisterView.h"
#include "SchemaVersion.h"
#include "SettingsRow.h"
#include "SharedConnection.h"
#include "SignIn.h"
#include "StartUpConnection.h"
#include "SubjectList.h"
#include "TDateTime.h"
#include "Tfrm_Logo.h"
#include "TmySQLTable.h"
#include "UiText.h"
#include "WheelToArrowFilter.h"
#include "WorkstationState.h"

namespace {

constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 10;

}  // namespace

Tfrm_Main::Tfrm_Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frm_Main"));
    setWindowTitle(QApplication::applicationName());
    // The attachment store reaches the FTP server through the transfer
    // routines of the administration subsystem, which sits above it.
    SetAttachmentFtp({FtpUpload, FtpDownload});
    qryTmp_.SetDatabase(&database_);
    register_ = new RegisterView(database_, this);
    setCentralWidget(register_);
    BuildActions();
    BuildStatusBar();
    BuildMainMenus(*this, *register_);
    timer1_ = new QTimer(this);
    timer1_->setInterval(60000);
    connect(timer1_, &QTimer::timeout, this, &Tfrm_Main::KeepAlive);
    timer2_ = new QTimer(this);
    timer2_->setInterval(1000);
    connect(timer2_, &QTimer::timeout, this, [this] {
        timer2_->stop();
        close();
    });
    qApp->installEventFilter(new WheelToArrowFilter(this));
    FormCreate();
}

Tfrm_Main::~Tfrm_Main() {
    // The view's datasets are attached to the connection: they go first.
    delete register_;
    register_ = nullptr;
    qryTmp_.Close();
    if (sharedSet_) SetSharedDatabase(nullptr);
}

void Tfrm_Main::BuildActions() {
    const auto action = [this](const char* name, const char* caption, const QKeySequence& shortcut) {
        auto* a = new QAction(U(caption), this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        a->setStatusTip(a->text());
        addAction(a);
        return a;
    };
    aBetuNovel = action("aBetuNovel", "Betűméret növelés", QKeySequence(Qt::Key_F11));
    aBetuCsokkent = action("aBetuCsokkent", "Betűméret csökkentése", QKeySequence(Qt::Key_F12));
    aBezar = action("aBezar", "Bezár", QKeySequence());
    ConnectCommand(aBetuNovel, this, [this] { ChangeFontSize(+1); });
    ConnectCommand(aBetuCsokkent, this, [this] { ChangeFontSize(-1); });
    ConnectCommand(aBezar, this, [this] { close(); });
}

void Tfrm_Main::BuildStatusBar() {
    const int widths[3] = {77, 200, 50};
    for (int i = 0; i < 3; ++i) {
        statusPanels_[i] = new QLabel(this);
        statusPanels_[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
    }
    statusPanels_[0]->setFixedWidth(widths[0]);
    statusPanels_[0]->setAlignment(Qt::AlignCenter);
    statusPanels_[1]->setFixedWidth(widths[1]);
    // Beside the panels, so that a hint never hides it.
    connectionState_ = new QLabel(this);
    connectionState_->setObjectName(QStringLiteral("connectionState"));
    connectionState_->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-weight: bold; }"));
    statusBar()->addPermanentWidget(connectionState_);
    connect(register_, &RegisterView::recordPositionChanged, statusPanels_[0], &QLabel::setText);
    connect(register_, &RegisterView::sortOrderChanged, statusPanels_[2], &QLabel::setText);
}

QLabel* Tfrm_Main::StatusPanel(int index) const { return statusPanels_[index]; }

// --- start-up ---

void Tfrm_Main::FormCreate() {
    // The location rule has run at program start; a file beside the program
    // still wins if it appeared since.
    const std::string besideProgram = ProgramDir() + "/VelmoraSz.ini";
    if (!ProgramDir().empty() && std::filesystem::exists(ToFsPath(besideProgram)))
        SetProgramFolders({ProgramDir(), ProgramDir(), besideProgram});
    // The default document store; the settings window proposes it.
    std::error_code ignored;
    if (!DataDir().empty()) std::filesystem::create_directories(ToFsPath(DataDir() + "/Dok"), ignored);

    stopping_ = false;
    if (!ChooseStartUpConnection()) {
        AbortStartUp();
        return;
    }
    // The register's sort column starts as "iktatoaz" (RegisterView).
    if (AppState.ConnectionString.empty() && !FirstRunConnection()) AbortStartUp();
    if (stopping_) return;
    ConnectDatabase();
    if (stopping_) return;
    // A failure the steps do not handle themselves leaves the program
    // without a usable register: it is shown and start-up is abandoned, so
    // that nothing half-read is written back to the configuration file.
    if (!RunCommand([this] { RunStartUp(); }, this)) AbortStartUp();
}

void Tfrm_Main::ConnectDatabase() {
    try {
        ConfigureConnection(database_, AppState.ConnectionString);
        database_.Open();
    } catch (const std::exception& e) {
        ShowError(LeadLineAndMessage(e, Utf8ToCp1250("Sikertelen kapcsolódás: ") + e.what()), this);
        AbortStartUp();
        return;
    }
    AppState.DatabaseDisplayName = ConnectionString::Parse(AppState.ConnectionString).DisplayName;
    SetSharedDatabase(&database_);
    sharedSet_ = true;
    database_.OnReconnect = [this](TmySQLDatabase&) { MySQLDatabase1Reconnect(); };
}

void Tfrm_Main::RunStartUp() {
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, HintColor);
    QToolTip::setPalette(hints);

    setWindowTitle(ToUi("Velmora.Sz: [" + QueryStr("SELECT tulajdonos FROM tulajdonos;", "") + "]"));
    LoadSettingsRow();
    CheckSchemaVersion();
    if (const std::string clashes = EnsureRegisterNumberKey(database_); !clashes.empty()) ShowWarning(clashes);
    SignIn();
    if (stopping_) return;

    int year = 0, month = 0, day = 0;
    DecodeDate(ServerDate(), year, month, day);
    register_->SetYear(year);
    register_->RebuildRegisterQuery(0);
    LoadStatusNames();
    SubjectList().clear();
    FillListFromSql(SubjectList(), "SELECT DISTINCT targy FROM iktato ORDER BY 1;");
    std::vector<std::string> years;
    FillListFromSql(years, "SELECT DISTINCT DATE_FORMAT(datum,'%Y') FROM iktato ORDER BY 1 DESC;");
    register_->FillYearTabs(years);
}

void Tfrm_Main::SignIn() {
    TmySQLTable tblLogin("TblLogin");
    tblLogin.SetDatabase(&database_);
    tblLogin.SetTableName("felhasznalo");
    tblLogin.Open();
    bool signedIn = false;
    try {
        signedIn = SignInUser(tblLogin);
    } catch (const std::exception& e) {
        ShowError(Utf8ToCp1250("Ismeretlen hiba, indítsa újra a programot.\r\n") + e.what(), this);
        AbortStartUp();
        return;
    }
    tblLogin.Close();
    if (!signedIn) AbortStartUp();
}

void Tfrm_Main::LoadStatusNames() {
    qryTmp_.Close();
    qryTmp_.SetSQL("SELECT * FROM statusz WHERE statusz > 0 ORDER BY 1;");
    qryTmp_.Open();
    QAction* statusActions[3] = {register_->aStatusz1, register_->aStatusz2, register_->aStatusz3};
    for (QAction* action : statusActions) {
        if (qryTmp_.Eof()) break;
        action->setText(ToUi(qryTmp_.Field("statusz_nev").AsString()));
        qryTmp_.Next();
    }
    qryTmp_.Close();
}

void Tfrm_Main::LoadSettingsRow() {
    ReadSettingsRow(database_, AppState);
    register_->SetDatabaseLabel(AppState.DatabaseDisplayName + "  ");
    register_->SetStatusWorkflow(AppState.StatusWorkflow);
    register_->ApplyNumberFormats();
}

void Tfrm_Main::AbortStartUp() {
    stopping_ = true;
    timer2_->start();
    // Queued: during construction the event loop is not running yet, and a
    // quit asked for then would be lost.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// --- running ---

void Tfrm_Main::MySQLDatabase1Reconnect() { database_.ExecuteSql(ReconnectStatement()); }

void Tfrm_Main::KeepAlive() {
    // Nobody asked for this request: while the server is away an idle clerk
    // is not shown a box every minute. The status bar says it, and the next
    // answer of the server (the connection re-opens by itself) clears it.
    try {
        QueryDateTime("SELECT CURDATE();", 0);
        connectionState_->clear();
        connectionState_->setToolTip(QString());
    } catch (const std::exception& e) {
        connectionState_->setText(U("Nincs kapcsolat az adatbázis-kiszolgálóval"));
        connectionState_->setToolTip(ToUi(e.what()));
    }
}

void Tfrm_Main::ChangeFontSize(int step) {
    if (step > 0 && AppState.FontSize < kMaxFontSize) ++AppState.FontSize;
    if (step < 0 && AppState.FontSize > kMinFontSize) --AppState.FontSize;
    ApplyFontSize();
}

void Tfrm_Main::ApplyFontSize() {
    QFont windowFont = font();
    windowFont.setPointSize(AppState.FontSize);
    setFont(windowFont);
    register_->SetFontSize(AppState.FontSize);
}

void Tfrm_Main::LayoutGridColumns() {
    if (!stopping_) register_->LayoutGridColumns();
}

bool Tfrm_Main::event(QEvent* event) {
    // The hint of whatever is under the mouse goes to the middle panel, and
    // only there (the status bar's own message would hide all three panels).
    if (event->type() == QEvent::StatusTip) {
        statusPanels_[1]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void Tfrm_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void Tfrm_Main::FormShow() {
    if (stopping_) return;
    move(0, 0);
    if (AppState.FullScreen) {
        const QRect area = WorkArea();
        resize(area.x() + area.width(), area.y() + area.height());
    } else {
        // Bounds from another desk (a docking station, a damaged file) would
        // open the window where nobody sees it.
        setGeometry(GeometryOnScreen(
            this, QRect(AppState.MainLeft, AppState.MainTop, AppState.MainWidth, AppState.MainHeight)));
    }
    register_->SearchBox()->setFocus();
    ApplyFontSize();
    auto* logo = new Tfrm_Logo(this);
    logo->Start();
    timer1_->start();
}

void Tfrm_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutGridColumns();
}

void Tfrm_Main::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void Tfrm_Main::FormClose() {
    if (stopping_ || closed_) return;
    closed_ = true;
    timer1_->stop();
    // The same bounds FormShow gives back at the next start.
    const QRect bounds = GeometryOnScreen(this, geometry());
    AppState.MainLeft = bounds.x();
    AppState.MainTop = bounds.y();
    AppState.MainHeight = bounds.height();
    AppState.MainWidth = bounds.width();
    RunCommand([] { WriteConfiguration(IniFile(IniPath()), ConfigurationOf(AppState)); }, this);
    database_.Close();
}
