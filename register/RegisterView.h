#pragma once
// The main window's body: the register of invoice entries (view vw_iktato) in
// a read-only grid, narrowed by a direction tab, a year tab, one filter and the
// search box, ordered by a clicked column title, coloured by status and due
// date, with the warning strip of the current entry and the totals panel.
// The main window creates it on the shared connection, puts the actions it
// owns into its menus and tool bars, and shows the two status texts it
// reports (record position, sort order) in its status bar.
//
// The search box is searched from the event loop: every change starts a
// zero-delay timer, so keys typed while a search query runs are served by
// one query on the box's final text. Typing a letter or digit on the grid
// moves it into the search box; Up, Down, Page Up and Page Down in the box
// move the focus back to the grid.
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegisterEntry.h"
#include "RegisterFilter.h"
#include "TDateTime.h"

struct ColumnRoom;

class QAction;
class QCheckBox;
class QLineEdit;
class QTabBar;
class QTableView;
class TmySQLDatabase;
class TmySQLQuery;
class TFieldFormats;

class RegisterView : public QWidget {
    Q_OBJECT
public:
    explicit RegisterView(TmySQLDatabase& database, QWidget* parent = nullptr);
    ~RegisterView() override;

    // --- actions owned by the view (the main window places them in its
    // menus and tool bars; they also belong to the view, so their shortcuts
    // work wherever it is shown) ---
    QAction* aBejovo = nullptr;    // "Bejövő", F3 (direction 0)
    QAction* aKimeno = nullptr;    // "Kimenő", F4 (direction 1)
    QAction* aMindegy = nullptr;   // "Összes" (direction 2)
    QAction* aSzur0 = nullptr;     // "Nincs szűrés"
    QAction* aSzur1 = nullptr;     // "Csak a mai nap"
    QAction* aSzur2 = nullptr;     // "Csak függő"
    QAction* aSzur3 = nullptr;     // "Beérkezett"
    QAction* aSzur4 = nullptr;     // "Fizethető"
    QAction* aSzur5 = nullptr;     // "Fizetve"
    QAction* aSzur6 = nullptr;     // "Időszak"
    QAction* aFrissit = nullptr;   // "Frissít", F5
    QAction* aOsszegzo = nullptr;  // "Összegző"
    // Status indicators: checked by the current entry's status; their
    // commands are connected by the register commands.
    QAction* aStatusz1 = nullptr;
    QAction* aStatusz2 = nullptr;
    QAction* aStatusz3 = nullptr;

    // --- the register ---
    // Composes the base condition of the direction, the year and the selected
    // filter, and reopens Tbl (and QryOssz when it is not open). An active
    // search is dropped from the query; the search box keeps its text.
    void RebuildRegisterQuery(int direction);
    // Re-reads Tbl keeping the current row (aFrissit; the commands after a change).
    void RefreshRegister();
    // Re-reads the totals.
    void RefreshTotals();
    // Moves to the entry with this iktato; false when it is not listed.
    bool LocateEntry(int iktato);

    // The year the register shows (0 or less: every year; a picked "Összes"
    // tab gives -1). Setting it neither reopens the register nor moves the
    // tabs; the next rebuild and FillYearTabs follow it.
    void SetYear(int year);
    int Year() const;
    // The year tabs: years (newest first) then "Összes", with the icon rule
    // of the strip's 26 icons; each tab carries its year as its data (-1 for
    // "Összes"). The tab of Year() is shown as selected; filling does not
    // reopen the register.
    void FillYearTabs(const std::vector<std::string>& years);

    // Column 13 shows statusz_nev when the workflow is on, felhasznalo when
    // it is off; aStatusz1..3 are enabled and visible exactly when it is on.
    void SetStatusWorkflow(bool on);
    // Column widths from the grid's width (on resize and when the totals
    // panel is shown or hidden): numbers, dates, the status and the other
    // short columns as wide as their widest text and title, the long texts
    // sharing the rest (FitColumnWidths).
    void LayoutGridColumns();
    // The database display name at the top right (the caller adds the spaces).
    void SetDatabaseLabel(const std::string& text);
    // Fonts of the grid and the search box.
    void SetFontSize(int points);
    // The display formats of the floating-point fields (after the settings
    // row was read): FormatFt for amounts, FormatDb for quantities.
    void ApplyNumberFormats();

    // --- for the commands, prints and exports ---
    // The current row's values; none when the register shows no entry.
    std::optional<RegisterEntry> CurrentEntry() const;
    TmySQLQuery& Tbl();
    TmySQLQuery& QryOssz();
    // Display formats of Tbl's fields (for prints and exports of its texts).
    const TFieldFormats& TblFormats() const;
    QTableView* DBGrid1() const;
    QTableView* DBGrid2() const;               // the totals grid
    QLineEdit* SearchBox() const;              // Edit1
    QTabBar* DirectionTabs() const;            // TabControl1
    QTabBar* YearTabs() const;                 // TabControl2
    QCheckBox* StatusCommentCheck() const;     // "Státusz léptetés megjegyzéssel"
    const std::string& SortColumn() const;     // field name, initially "iktatoaz"
    const std::string& BaseCondition() const;  // WHERE condition without the search
    int Direction() const;                     // 0 incoming, 1 outgoing, 2 all
    TDateTime PeriodStart() const;
    TDateTime PeriodEnd() const;
    bool TotalsVisible() const;
    bool WarningIconVisible() const;

signals:
    // Status bar panel 1: "record count: record number".
    void recordPositionChanged(const QString& text);
    // Status bar panel 3: "Sorrend: " + the clicked column's title.
    void sortOrderChanged(const QString& text);
    // The current entry changed (after every scroll and reopen).
    void currentEntryChanged();
    // Double-click on an entry: the main window runs the edit command.
    void entryActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Measures the columns again and lays them out.
    void ColumnTextsChanged();
    std::vector<ColumnRoom> MeasureColumns() const;
    void CreateActions();
    void BuildUi();
    void ConnectSignals();
    RegisterFilter SelectedFilter() const;
    void RunSearch();
    void OrderByColumn(int column);
    void SelectDirection(int direction);
    void DirectionTabPicked(int direction);
    void YearTabPicked(int index);
    void AskPeriod();
    void StartSearchWith(const QString& text);
    void AfterScroll(int row);
    void ApplyFormatsToModels();
    void SetTotalsVisible(bool visible);

    struct Private;
    std::unique_ptr<Private> d;
};
