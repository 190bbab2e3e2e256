// The running main window: the settings row, fonts, grid column widths,
// bounds, the configuration written at close, the hint panel, the reconnect
// handler, the wheel rule, the splash window and the shell hand-over.
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>

#include "CodePage.h"
#include "ConnectionSetup.h"
#include "ConnectionString.h"
#include "FormPosition.h"
#include "MainTestSupport.h"
#include "RegisterLayout.h"
#include "RegisterView.h"
#include "SettingsRow.h"
#include "SharedConnection.h"
#include "ShellOpen.h"
#include "Tfrm_Logo.h"
#include "Tfrm_Main.h"
#include "TmySQLDatabase.h"
#include "UiText.h"
#include "WheelToArrowFilter.h"
#include "WidgetInput.h"

namespace {

// Removes only trailing CR and LF, so pwd's "/x\n" becomes "/x".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

// The whole suite shares one test database, created once in SetUpTestSuite; each test points
// connection entry 1 at it so that Tfrm_Main connects on construction.
class MainWindow : public MainWindowTestBase {
protected:
    // These tests are about the window, not about who signs in: the demo's
    // sign-in is switched off for them.
    static void SetUpTestSuite() {
        db_ = CreateTestDatabase("d1main", true, true);
        RunSqlText(db_, "UPDATE beallit SET vanbelep='N';");
    }
    static void TearDownTestSuite() { DropTestDatabase(db_); }
    void SetUp() override {
        MainWindowTestBase::SetUp();
        WriteEntries({{1, TestConnectionString(db_, "Demo")}});
    }
    static std::string db_;
};
// The static member needs this definition outside the class.
std::string MainWindow::db_;

TEST_F(MainWindow, SettingsRowFlagsAreSetOnlyByExactlyCapitalI) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    const struct {
        const char* value;  // SQL literal
        bool expected;
    } cases[] = {{"NULL", false}, {"'i'", false}, {"'N'", false}, {"''", false}, {"'I'", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The same literal goes into all three flag columns, so each case checks three flags.
        RunSqlText(db_, std::string("UPDATE beallit SET vanbelep=") + c.value + ", vanstatusz=" + c.value +
                            ", isftp=" + c.value + ";");
        // Re-reads the settings row into AppState and the status actions without building a new
        // window.
        window.LoadSettingsRow();
        EXPECT_EQ(AppState.SignInRequired, c.expected);
        EXPECT_EQ(AppState.StatusWorkflow, c.expected);
        EXPECT_EQ(AppState.FtpStore, c.expected);
        // The status steps exist only with the workflow.
        for (QAction* a : {window.Register()->aStatusz1, window.Register()->aStatusz2, window.Register()->aStatusz3}) {
            EXPECT_EQ(a->isVisible(), c.expected);
            EXPECT_EQ(a->isEnabled(), c.expected);
        }
    }
    // NULL columns give the defaults; present values are taken as they are.
    RunSqlText(db_,
               "UPDATE beallit SET formatft=NULL, formatdb='0.000', alapcsoport=NULL, alaptipus=7, "
               "alappenznem=NULL, mentesutvonal='/tmp/dok', ftp_host=NULL;");
    window.LoadSettingsRow();
    EXPECT_EQ(AppState.FormatFt, "### ### ##0.00");
    EXPECT_EQ(AppState.FormatDb, "0.000");
    EXPECT_EQ(AppState.DefaultGroup, 0);
    EXPECT_EQ(AppState.DefaultType, 7);
    EXPECT_EQ(AppState.DefaultCurrency, "");
    EXPECT_EQ(AppState.StorePath, "/tmp/dok");
    EXPECT_EQ(AppState.FtpHost, "");
    // The database is shared by the suite, so the row is put back to the values later tests
    // expect.
    RunSqlText(db_,
               "UPDATE beallit SET vanbelep='N', vanstatusz='I', isftp='N', formatft='### ### ##0.00', "
               "formatdb='### ### ##0.00', alapcsoport=1, alaptipus=1, alappenznem='HUF';");
}

TEST_F(MainWindow, EmptySettingsTableReadsAsNulls) {
    const std::string db = CreateTestDatabase("d1set", true, false);
    RunSqlText(db, "DELETE FROM beallit;");
    TmySQLDatabase database;
    ConfigureConnection(database, TestConnectionString(db, "x"));
    database.Open();
    // Preset to values the defaults differ from, to show that an empty table overwrites them.
    AppState.FormatFt = "x";
    AppState.StatusWorkflow = true;
    ReadSettingsRow(database, AppState);
    EXPECT_EQ(AppState.FormatFt, "### ### ##0.00");
    EXPECT_FALSE(AppState.StatusWorkflow);
    database.Close();
    DropTestDatabase(db);
}

TEST_F(MainWindow, FontActionsStayWithinEightToTenButConfiguredSizesAreKept) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    const struct {
        int start;
        QAction* action;
        int times;
        int expected;
    } cases[] = {
        {9, window.aBetuNovel, 3, 10},     {9, window.aBetuCsokkent, 3, 8}, {12, window.aBetuNovel, 1, 12},
        {12, window.aBetuCsokkent, 1, 11}, {6, window.aBetuCsokkent, 1, 6}, {6, window.aBetuNovel, 1, 7},
    };
    // An action steps by one but does not go past the 8 to 10 bounds in its own direction. From 9,
    // three increases stop at 10 and three decreases stop at 8. From 12, an increase leaves it and
    // a decrease gives 11. From 6, a decrease leaves it and an increase gives 7.
    for (const auto& c : cases) {
        AppState.FontSize = c.start;
        for (int i = 0; i < c.times; ++i) c.action->trigger();
        EXPECT_EQ(AppState.FontSize, c.expected) << c.start << " " << c.action->text().toStdString();
        EXPECT_EQ(window.font().pointSize(), c.expected);
    }
    EXPECT_EQ(window.aBetuNovel->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(window.aBetuCsokkent->shortcut(), QKeySequence(Qt::Key_F12));
}

TEST_F(MainWindow, RememberedBoundsAreUsedAndWrittenBackAtClose) {
    ASSERT_GE(WorkArea().width(), 740) << "the bounds below fit the test screen";
    // With the full-screen key false, the remembered bounds below are used.
    Ini().WriteBool("Alapertek", "TeljesKep", false);
    Ini().WriteInteger("Alapertek", "Bal", 20);
    Ini().WriteInteger("Alapertek", "Felul", 30);
    Ini().WriteInteger("Alapertek", "Magas", 500);
    Ini().WriteInteger("Alapertek", "Szeles", 700);
    Ini().WriteInteger("Font", "Size", 10);
    {
        Tfrm_Main window;
        ASSERT_FALSE(window.Stopping());
        window.show();
        EXPECT_EQ(window.geometry(), QRect(20, 30, 700, 500));
        EXPECT_EQ(window.font().pointSize(), 10);
        EXPECT_TRUE(window.Timer1()->isActive());
        // The keep-alive timer fires once a minute; the keep-alive test drives its ticks by hand.
        EXPECT_EQ(window.Timer1()->interval(), 60000);
        window.setGeometry(40, 50, 700, 450);
        // One decrease from 10 gives 9, which is read back below.
        window.aBetuCsokkent->trigger();
        window.close();
        // Closing the window also closes the database connection.
        EXPECT_FALSE(window.MySQLDatabase1().Connected());
    }
    EXPECT_EQ(Ini().ReadInteger("Alapertek", "Bal", 0), 40);
    EXPECT_EQ(Ini().ReadInteger("Alapertek", "Felul", 0), 50);
    EXPECT_EQ(Ini().ReadInteger("Alapertek", "Magas", 0), 450);
    EXPECT_EQ(Ini().ReadInteger("Alapertek", "Szeles", 0), 700);
    EXPECT_EQ(Ini().ReadInteger("Font", "Size", 0), 9);
    EXPECT_FALSE(Ini().ReadBool("Alapertek", "TeljesKep", true));
    EXPECT_EQ(Ini().ReadString("Mezok", "Mezok", ""), std::string(17, 'I'));
}

TEST_F(MainWindow, BoundsOffEveryScreenComeBackOnScreenAndOnlySaneBoundsAreWritten) {
    const QRect area = WorkArea();
    const struct {
        int left, top, width, height;
    } damaged[] = {
        {-3000, 5, 640, 400},    // a screen that was on the left, unplugged
        {5, 5, 99999, 400},      // a damaged width
        {5000, 4000, 640, 400},  // beyond the right and bottom edges
        {-3000, -3000, 99999, 99999},
    };
    // Each damaged set of bounds gets a fresh window that must still open with its frame inside
    // the work area.
    for (const auto& c : damaged) {
        Ini().WriteBool("Alapertek", "TeljesKep", false);
        Ini().WriteInteger("Alapertek", "Bal", c.left);
        Ini().WriteInteger("Alapertek", "Felul", c.top);
        Ini().WriteInteger("Alapertek", "Szeles", c.width);
        Ini().WriteInteger("Alapertek", "Magas", c.height);
        {
            Tfrm_Main window;
            ASSERT_FALSE(window.Stopping());
            window.show();
            EXPECT_TRUE(area.contains(window.frameGeometry()))
                << QDebug::toString(window.geometry()).toStdString() << " from " << c.left << "," << c.top << " "
                << c.width << "x" << c.height;
            // Moved off screen by hand, it is not remembered there.
            window.setGeometry(-2000, 20, 700, 400);
            window.close();
        }
        // The bounds written at close are read back: they must lie inside the work area and keep
        // the 700 by 400 size, so the window is moved but not resized.
        const QRect written(Ini().ReadInteger("Alapertek", "Bal", 0), Ini().ReadInteger("Alapertek", "Felul", 0),
                            Ini().ReadInteger("Alapertek", "Szeles", 0), Ini().ReadInteger("Alapertek", "Magas", 0));
        EXPECT_TRUE(area.contains(written)) << written.x() << "," << written.y();
        EXPECT_EQ(written.size(), QSize(700, 400));
    }
}

TEST_F(MainWindow, FullScreenFillsTheWorkAreaAndTheGridColumnsFollowTheWidth) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    // Nothing in this test's fresh program folder asks for remembered bounds, so the window fills
    // the work area.
    window.show();
    const QRect area = WorkArea();
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    // The size reaches the work area's right and bottom edges measured from 0,0, so any offset of
    // the area is added to it.
    EXPECT_EQ(window.size(), QSize(area.x() + area.width(), area.y() + area.height()));

    // A wider window widens the long texts; the numbers, dates and the
    // status keep the width their texts need. From 1366 pixels on, every
    // column fits beside the totals panel.
    QTableView* grid = window.Register()->DBGrid1();
    // The column list depends on the workflow flag; columns with Share 0 are the fixed-width ones.
    const std::vector<GridColumn> columns = RegisterColumns(AppState.StatusWorkflow);
    std::vector<std::vector<int>> widths;
    for (const QSize size : {QSize(1366, 740), QSize(1920, 1040)}) {
        window.resize(size);
        QApplication::processEvents();
        ASSERT_EQ(grid->model()->columnCount(), static_cast<int>(columns.size()));
        EXPECT_EQ(grid->columnWidth(0), 18) << "the direction icon column (a header minimum section size "
                                               "larger than 18 would widen it)";
        widths.emplace_back();
        int sum = 0;
        for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
            widths.back().push_back(grid->columnWidth(k));
            sum += grid->columnWidth(k);
        }
        // At both sizes the column widths together must fit inside the viewport.
        EXPECT_LE(sum, grid->viewport()->width()) << "no sideways scrolling at " << size.width();
    }
    // Column 0 is checked above; from column 1 on, Share 0 columns keep their width and the rest
    // may only grow.
    for (size_t k = 1; k < columns.size(); ++k) {
        if (columns[k].Share == 0) {
            EXPECT_EQ(widths[1][k], widths[0][k]) << columns[k].FieldName;
        } else {
            EXPECT_GE(widths[1][k], widths[0][k]) << columns[k].FieldName;
        }
    }
    // Column 2 has to gain more than 100 pixels between 1366 and 1920.
    EXPECT_GT(widths[1][2], widths[0][2] + 100) << "the subject takes the most of the new room";
    window.close();
}

namespace {

// Action texts of a menu or tool bar, "|" for a separator.
QStringList Layout(const QList<QAction*>& actions) {
    // Separators become "|", so order and grouping compare as one list.
    QStringList texts;
    for (QAction* a : actions) {
        if (!a->isSeparator())
            texts << a->text();
        else
            texts << QStringLiteral("|");
    }
    return texts;
}

}  // namespace

TEST_F(MainWindow, MenusAndToolBarsHoldTheCommandsInTheirOrder) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    const QList<QAction*> menus = window.menuBar()->actions();
    // The five top menus, in the order that the menus[0] to menus[4] indices below rely on.
    ASSERT_EQ(Layout(menus),
              (QStringList{U("&Velmora"), U("&Keresés"), U("&Nézet"), U("&Törzsadatok"), U("&Eszközök")}));
    EXPECT_EQ(Layout(menus[0]->menu()->actions()),
              (QStringList{U("Frissít"), U("|"), U("Új"), U("Szerkeszt"), U("Töröl"), U("|"), U("Bezár")}));
    EXPECT_EQ(Layout(menus[4]->menu()->actions()), (QStringList{U("Figyelm."), U("Import")}));
    EXPECT_EQ(Layout(menus[1]->menu()->actions()),
              (QStringList{U("Nincs szűrés"), U("|"), U("Csak a mai nap"), U("Időszak"), U("|"), U("Csak függő"),
                           U("|"), U("Beérkezett"), U("Fizethető"), U("Fizetve")}));
    EXPECT_EQ(Layout(menus[2]->menu()->actions()),
              (QStringList{U("Betűméret növelés"), U("Betűméret csökkentése"), U("|"), U("Összegző")}));
    EXPECT_EQ(Layout(menus[3]->menu()->actions()),
              (QStringList{U("Csoportok"), U("|"), U("Pojektek"), U("Munkaszámok"), U("|"), U("Ügyfelek"),
                           U("Ügyintézők"), U("|"), U("Pénznemek"), U("Dokumentum típusok"), U("Fizetési módok")}));

    // The first bar holds the small commands and the second the large ones.
    const QList<QToolBar*> bars = window.findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(Layout(bars[0]->actions()), (QStringList{U("Frissít"), U("|"), U("Betűméret növelés"),
                                                       U("Betűméret csökkentése"), U("|"), U("Bezár")}));
    // Every command on the first bar must have an icon.
    for (QAction* a : bars[0]->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull()) << a->text().toStdString();
    auto* szures = bars[1]->findChild<QToolButton*>(QStringLiteral("btnSzures"));
    ASSERT_NE(szures, nullptr);
    EXPECT_EQ(szures->text(), U("Szűrés"));
    EXPECT_EQ(Layout(szures->menu()->actions()),
              (QStringList{U("Csak a mai nap"), U("Időszak"), U("|"), U("Csak függő"), U("|"), U("Beérkezett"),
                           U("Fizethető"), U("Fizetve"), U("|"), U("Nincs szűrés")}));
    // Entry commands, then the three status actions named after the status rows, then merging.
    QStringList large = Layout(bars[1]->actions());
    large.removeFirst();  // the "Szűrés" drop-down button
    EXPECT_EQ(large, (QStringList{U("|"), U("Új"), U("Szerkeszt"), U("Töröl"), U("|"), U("Figyelm."), U("|"),
                                  window.Register()->aStatusz1->text(), window.Register()->aStatusz2->text(),
                                  window.Register()->aStatusz3->text(), U("|"), U("Megnéz"), U("|"), U("Összevon")}));
    // The grid's own action list, used for its context menu.
    EXPECT_EQ(Layout(window.Register()->DBGrid1()->actions()),
              (QStringList{U("Új"), U("Szerkeszt"), U("Töröl"), U("|"), U("Összevon"), U("|"), U("Bezár")}));
}

// Alt + the underlined letter opens its menu wherever the focus is (the
// search box used to take the letter as typed text); F10 opens the first.
TEST_F(MainWindow, MenusOpenFromTheKeyboard) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    // Keyboard events need a shown, active window with real focus.
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(window));
    const QList<QAction*> menus = window.menuBar()->actions();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int menu;
    } keys[] = {{Qt::Key_V, Qt::AltModifier, 0}, {Qt::Key_K, Qt::AltModifier, 1}, {Qt::Key_N, Qt::AltModifier, 2},
                {Qt::Key_T, Qt::AltModifier, 3}, {Qt::Key_E, Qt::AltModifier, 4}, {Qt::Key_F10, Qt::NoModifier, 0}};
    QLineEdit* search = window.Register()->SearchBox();
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        search->setFocus();
        ASSERT_TRUE(search->hasFocus());
        // The key goes to the focused search box; the matching menu must pop up and the box must
        // stay empty.
        QTest::keyClick(search, k.key, k.modifiers);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, menus[k.menu]->menu());
        EXPECT_EQ(search->text(), QString()) << "the key reached the search box";
        if (popup) popup->close();
        // Clears the menu bar's active action so that the next key starts from a closed menu bar.
        window.menuBar()->setActiveAction(nullptr);
    }
    window.close();
}

TEST_F(MainWindow, HintsGoToTheMiddleStatusPanel) {
    Tfrm_Main window;
    QStatusTipEvent tip(U("Betűméret növelés"));
    QApplication::sendEvent(&window, &tip);
    // A status tip lands in panel 1, and an empty tip clears it.
    EXPECT_EQ(window.StatusPanel(1)->text(), U("Betűméret növelés"));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&window, &none);
    EXPECT_EQ(window.StatusPanel(1)->text(), QString());
}

TEST_F(MainWindow, ReconnectSendsTheCharacterSetAgain) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    const int before = QueryInt("SELECT CONNECTION_ID();", 0);
    RunSqlText("", "KILL " + std::to_string(before) + ";");
    // The first statement after the kill reconnects by itself.
    int after = 0;
    // Up to three tries, ignoring errors from statements that fail while the connection comes
    // back.
    for (int attempt = 0; attempt < 3 && after == 0; ++attempt) {
        try {
            after = QueryInt("SELECT CONNECTION_ID();", 0);
        } catch (const std::exception&) {
        }
    }
    ASSERT_NE(after, 0);
    EXPECT_NE(after, before);
    // The reconnected session is in latin2 only if ReconnectStatement was run again after the
    // reconnect.
    EXPECT_EQ(QueryStr("SELECT @@collation_connection;", ""), "latin2_hungarian_ci");
    EXPECT_EQ(QueryStr("SELECT @@character_set_client;", ""), "latin2");
    EXPECT_EQ(ReconnectStatement(), "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'");
}

// Start-up reads the port by the rule the first-run test and the chooser
// use: a port that tested fine opens, one that failed the test never reaches
// the server.
TEST(ConfigureConnection, PortMustBeAWholeNumberReadAsTheConnectionTestReadsIt) {
    const std::string port = std::to_string(TestServer().port);
    const std::string db = CreateTestDatabase("d1port", false, false);
    const struct {
        std::string text;
        bool opens;
    } cases[] = {{port, true},  {" " + port, true}, {port + " ", true},   {"", false},        {"33o6", false},
                 {"-1", false}, {"99999", false},   {port + ".0", false}, {"+" + port, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        unsigned parsed = 0;
        EXPECT_EQ(ParsePort(c.text, parsed), c.opens) << "the connection test";
        TmySQLDatabase database("MySQLDatabase1");
        const ConnectionString cs = ConnectionString::Parse(TestConnectionString(db, "Demo"));
        // Fields separated by ';': database, host, port, user, password and display name, the same
        // shape TestConnectionString builds.
        const std::string text = cs.Database + ";" + cs.Host + ";" + c.text + ";" + cs.User + ";" + cs.Password + ";x";
        if (c.opens) {
            EXPECT_NO_THROW(ConfigureConnection(database, text); database.Open());
            EXPECT_TRUE(database.Connected());
        } else {
            try {
                ConfigureConnection(database, text);
                ADD_FAILURE() << "configured";
            } catch (const std::invalid_argument& e) {
                // A refused port throws invalid_argument with BadPortMessage's text before any
                // connection attempt.
                EXPECT_EQ(std::string(e.what()), BadPortMessage(c.text));
            }
        }
        // Closed after each case so that the next configuration starts on a closed database.
        database.Close();
    }
    DropTestDatabase(db);
}

TEST_F(MainWindow, KeepAliveReportsAMissingServerInTheStatusBarNotInABox) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    DialogSeam::Reset();
    const QLabel* state = window.ConnectionStatePanel();
    const QString noServer = U("Nincs kapcsolat az adatbázis-kiszolgálóval");
    // Invoking the timer's timeout signal runs the keep-alive handler at once instead of after a
    // minute.
    const auto tick = [&] { ASSERT_TRUE(QMetaObject::invokeMethod(window.Timer1(), "timeout")); };
    tick();
    EXPECT_EQ(state->text(), QString());

    // The connection dropped under an idle window; the next tick re-opens it.
    RunSqlText("", "KILL " + std::to_string(QueryInt("SELECT CONNECTION_ID();", 0)) + ";");
    // The first tick after the kill reports the missing server, and the next one, connected again,
    // clears the panel.
    tick();
    EXPECT_EQ(state->text(), noServer);
    tick();
    EXPECT_EQ(state->text(), QString());

    // The server away for minutes: every tick fails, none of them shows a box.
    TmySQLDatabase& db = window.MySQLDatabase1();
    const std::string host = db.Host();
    const unsigned port = db.Port();
    // Closed and pointed at a port nobody listens on, so every tick's reconnect fails.
    db.Close();
    db.SetHost("127.0.0.1");
    db.SetPort(ClosedPort());
    for (int minute = 0; minute < 3; ++minute) tick();
    EXPECT_EQ(state->text(), noServer);
    EXPECT_TRUE(Captions().empty());
    // With the real host and port back, one tick is enough to reconnect and clear the panel.
    db.SetHost(host);
    db.SetPort(port);
    tick();
    EXPECT_EQ(state->text(), QString());
    EXPECT_TRUE(Captions().empty());
}

namespace {

// Records the keys and wheel events that actually reach the widget.
class KeyRecorder : public QWidget {
public:
    std::vector<int> keys;
    int wheels = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

}  // namespace

TEST(WheelRule, EveryNotchBecomesOneArrowKeyOnTheFocusedWidget) {
    KeyRecorder widget;
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.resize(100, 100);
    widget.show();
    QApplication::setActiveWindow(&widget);
    widget.setFocus();
    WheelToArrowFilter filter;
    qApp->installEventFilter(&filter);
    // Each event gives exactly one key whatever its size: 120 and 15 give Up, while -120 and 0
    // give Down.
    for (int delta : {120, -120, 0, 15}) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);
    }
    qApp->removeEventFilter(&filter);
    EXPECT_EQ(widget.keys, (std::vector<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}));
    // The filter swallows every wheel event, so none reaches the widget.
    EXPECT_EQ(widget.wheels, 0);
}

TEST(Splash, WaitsASecondThenFadesAndFreesItself) {
    QPointer<Tfrm_Logo> logo = new Tfrm_Logo;
    EXPECT_EQ(logo->size(), QSize(512, 512));
    EXPECT_TRUE(logo->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(logo->windowFlags() & Qt::WindowStaysOnTopHint);
    QElapsedTimer clock;
    clock.start();
    logo->Start();
    EXPECT_TRUE(logo->isVisible());
    QTest::qWait(700);
    ASSERT_FALSE(logo.isNull());
    // At 700 ms the alpha is still full.
    EXPECT_EQ(logo->Alpha(), 255) << "nothing fades during the first second";
    int lastAlpha = 255;
    // Polls every 5 ms until the QPointer goes null on deletion, or until 5 seconds pass.
    while (!logo.isNull() && clock.elapsed() < 5000) {
        lastAlpha = logo->Alpha();
        QTest::qWait(5);
    }
    EXPECT_TRUE(logo.isNull());
    // 23 steps of 10 from 255 reach 25: the window closes at 33 or less.
    EXPECT_GE(clock.elapsed(), 1000 + 22 * 21);
    // The last alpha seen before deletion must be within about one step of the closing level,
    // allowing for a step the polling missed.
    EXPECT_LE(lastAlpha, 45);
}

TEST(ShellOpenTest, StartsAProgramDetachedInTheProgramFolder) {
    ScratchDir programDir;
    ScratchDir scripts;
    SetProgramFolders(LocateProgramFolders(programDir.Path(), ""));
    const std::string script = scripts.File("note.sh");
    const std::string output = scripts.File("out.txt");
    {
        std::ofstream out(script);
        // The script writes pwd into a temporary file and renames it, so the output file appears
        // only once it is complete and the polling below never reads half a write.
        out << "#!/bin/sh\npwd > '" << output << ".tmp' && mv '" << output << ".tmp' '" << output << "'\n";
    }
    // owner_all makes the script executable.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    EXPECT_FALSE(ShellOpen(""));
    ASSERT_TRUE(ShellOpen(script));
    for (int i = 0; i < 200 && !std::filesystem::exists(output); ++i) QTest::qWait(10);
    // The started program's working directory must be the program folder.
    EXPECT_EQ(Trimmed(ReadFileBytes(output)), programDir.Path());
}

TEST_F(MainWindow, MasterDataCommandsOpenTheirListsInBrowseMode) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    const struct {
        const char* action;
        const char* caption;  // the list window's caption
    } cases[] = {{"aCsoport", "Csoport"},         {"aProjekt", "Projekt"},        {"aMunkaszam", "Munkaszám"},
                 {"aUgyintezo", "Ügyintéző"},     {"aTipus", "Dokumentum típus"}, {"aPenznem", "Pénznem"},
                 {"aUgyfel", "Ügyfél választás"}, {"aTorzsFiztip", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        auto* action = window.findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr);
        QString shown;
        int rows = -1;
        // The queued answer stands in for the user on the next dialog: it records the caption and
        // the list's row count, then rejects.
        DialogSeam::QueueAnswer([&](QDialog& dialog) {
            shown = dialog.windowTitle();
            if (auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"))) rows = grid->model()->rowCount();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        action->trigger();
        if (c.caption) {
            EXPECT_EQ(shown, U(c.caption));
        }
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_GT(rows, 0) << "the demo's rows are listed";
    }
}

TEST_F(MainWindow, NewAndEditTestTheirRightsAndOpenTheEntryEditor) {
    Tfrm_Main window;
    ASSERT_FALSE(window.Stopping());
    auto* aUj = window.findChild<QAction*>(QStringLiteral("aUj"));
    auto* aSzerkeszt = window.findChild<QAction*>(QStringLiteral("aSzerkeszt"));
    ASSERT_NE(aUj, nullptr);
    ASSERT_NE(aSzerkeszt, nullptr);
    EXPECT_EQ(aUj->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(aSzerkeszt->shortcut(), QKeySequence(Qt::Key_F2));

    // Without the rights: the refusal and nothing else.
    AppState.canins = false;
    AppState.canedit = false;
    DialogSeam::Reset();
    aUj->trigger();
    aSzerkeszt->trigger();
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    // Each refused command shows the same refusal text once, so two triggers give exactly two
    // boxes and no editor.
    for (const auto& record : DialogSeam::Records()) EXPECT_EQ(record.text, U("Nincs jogosultság a művelethez."));

    // With the right, "Szerkeszt" opens the editor on the entry under the cursor.
    AppState.canedit = true;
    DialogSeam::Reset();
    QString caption;
    // The editor opened by Szerkeszt is caught here, its caption recorded, and it is closed
    // without saving.
    DialogSeam::QueueAnswer([&caption](QDialog& dialog) {
        caption = dialog.windowTitle();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    aSzerkeszt->trigger();
    EXPECT_EQ(caption, U("Szerkesztés"));
    AppState.canins = true;
}
