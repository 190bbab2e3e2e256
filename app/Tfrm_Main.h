#pragma once
// The main window: owns the shared connection for the whole run, runs the
// start-up sequence when it is created, and wires the register view, its
// commands, the menus, tool bars and status bar. The register itself (grid,
// tabs, filters, search, totals) is RegisterView's.
#include <QMainWindow>
#include <memory>
#include <string>

#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"

class QAction;
class QLabel;
class QTimer;
class RegisterView;

class Tfrm_Main : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence (FormCreate). When it is abandoned the
    // window is Stopping: it shows nothing, saves nothing and closes itself.
    explicit Tfrm_Main(QWidget* parent = nullptr);
    ~Tfrm_Main() override;

    // Set when start-up was abandoned.
    bool Stopping() const { return stopping_; }
    // Sets the stopping flag, switches Timer2 on and asks the application to end.
    void AbortStartUp();
    // Reads the settings row into AppState and applies it to the window
    // (database name label, status actions, status column); then the number
    // formats of the register and the totals.
    void LoadSettingsRow();
    // The register grid's column widths for its current width.
    void LayoutGridColumns();

    TmySQLDatabase& MySQLDatabase1() { return database_; }
    RegisterView* Register() const { return register_; }
    QLabel* StatusPanel(int index) const;  // 0 record position, 1 hint, 2 sort order
    // The keep-alive's word on the connection: empty while the server answers.
    QLabel* ConnectionStatePanel() const { return connectionState_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }

    QAction* aBetuNovel = nullptr;     // "Betűméret növelés", F11
    QAction* aBetuCsokkent = nullptr;  // "Betűméret csökkentése", F12
    QAction* aBezar = nullptr;         // "Bezár"

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void ConnectDatabase();
    void RunStartUp();
    void SignIn();
    void LoadStatusNames();
    void FillYearTabs();
    void FormShow();
    void FormClose();
    void MySQLDatabase1Reconnect();
    void KeepAlive();
    void ChangeFontSize(int step);
    void ApplyFontSize();
    void BuildActions();
    void BuildStatusBar();

    TmySQLDatabase database_{"MySQLDatabase1"};
    TmySQLQuery qryTmp_{"QryTmp"};
    RegisterView* register_ = nullptr;
    QLabel* statusPanels_[3] = {};
    QLabel* connectionState_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    bool stopping_ = false;
    bool shown_ = false;
    bool closed_ = false;
    bool sharedSet_ = false;
};
