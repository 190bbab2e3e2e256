#pragma once
// The behaviour every list window shares, built once: a header with the
// search box and a bold title, a tool bar with the standard commands, the
// grid DBGrid1 over the window's query Tbl, and a status bar with the record
// position and the sort order.
//
// The query's SQL is kept as lines ("SELECT ..." / "WHERE ..." / "ORDER BY
// ...;") in a ListQuery. A search rebuilds the WHERE line from the base
// condition and the search condition over the search columns (SearchFilter
// or SearchFilterWords), re-opens the query and positions on the first row
// whose locate field begins with the typed text (case ignored; a failure to
// position is ignored). A click on a column title sorts by it (ORDER BY
// line, or the dataset's SortFieldNames), paints it with the sort colour and
// shows "Sorrend: " + its title.
//
// Commands: aUj (Insert), aSzerkeszt (F2), aTorol (Ctrl+Del, asks "Valóban
// töröljem a sort?"), aElfogad (pick mode only; Enter on the grid), aBezar
// (Esc), aFrissit (F5, re-runs the query; offered only after
// SetRefreshCommand(true)). The maintenance commands first
// ask MaintenanceAllowed(); a window without the right shows "Nincs
// jogosultság a művelethez.". A double click runs aElfogad in pick mode and
// aSzerkeszt otherwise. Typing a search character on the grid starts a
// search; Page Up/Down and Up/Down in the search box return to the grid.
// Bounds are remembered under the window's objectName; the font size is
// AppState.FontSize.
//
// A concrete window sets the object name, caption, title, columns, query
// lines, key field and search settings in its constructor and overrides the
// row commands it offers.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "GridColumn.h"
#include "ListQuery.h"
#include "Variant.h"

class DataGrid;
class DataSetModel;
class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;
class TmySQLDatabase;
class TmySQLQuery;

class ListWindow : public QDialog {
    Q_OBJECT
public:
    using SearchMode = ListQuery::SearchMode;
    enum class SortMode {
        OrderByLine,     // a title click rewrites the ORDER BY line and re-opens
        SortFieldNames,  // a title click sorts the held rows (no round trip)
        None,            // a title click only puts the focus into the search box
    };

    ListWindow(TmySQLDatabase& database, QWidget* parent = nullptr);
    ~ListWindow() override;

    // --- set up by the concrete window (before Open) ---
    void SetTitle(const std::string& title);  // the bold header title
    void SetColumns(std::vector<GridColumn> columns, int widthReserve);
    // The query text as lines; the WHERE line is replaced by "WHERE " + the
    // base condition when the query opens.
    void SetQueryLines(SqlLines lines);
    void SetBaseCondition(const std::string& condition);
    const std::string& BaseCondition() const { return query_.Base(); }
    // The field whose value identifies a row (picked, re-positioned after an
    // edit, deleted).
    void SetKeyField(const std::string& fieldName);
    const std::string& KeyField() const { return keyField_; }
    // ";"-separated column expressions the search box looks in; empty: the
    // declared columns' fields.
    void SetSearchColumns(const std::string& columns);
    void SetSearchMode(SearchMode mode);
    // The field a search positions on; empty: the sort field.
    void SetLocateField(const std::string& fieldName);
    void SetSortMode(SortMode mode);
    // The field the list is sorted by at first (marks its column).
    void SetSortField(const std::string& fieldName);
    const std::string& SortField() const { return sortField_; }
    void SetPickMode(bool pick);
    bool PickMode() const { return pickMode_; }
    // Offers aFrissit ("Frissítés", F5) in the tool bar.
    void SetRefreshCommand(bool offered);

    // --- running ---
    // Opens the query with the base condition and positions on key (the
    // first row stays current when there is none).
    void Open(const Variant& key = Variant());
    // Shows the window modally (through the dialog seam) and returns the key
    // of the current row when it was closed with "Elfogad", else -1.
    int Pick();
    // Shows the window modally (through the dialog seam); true when it was
    // closed with "Elfogad" (for windows whose key is not an integer).
    bool ShowModal();
    // The current row's key; NULL without a row.
    Variant CurrentKey() const;
    // Re-runs the query (keeping the search) and positions on key, or keeps
    // the row number when key is NULL.
    void Requery(const Variant& key = Variant());

    TmySQLQuery& Tbl() { return *tbl_; }
    DataSetModel& Model() { return *model_; }
    DataGrid* DBGrid1() const { return grid_; }
    QLineEdit* SearchEdit() const { return searchEdit_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    QToolBar* ToolBar() const { return toolBar_; }
    // The query's WHERE condition as last sent (base + search).
    std::string CurrentCondition() const;
    // The query's SQL lines as they are now.
    const SqlLines& QueryLines() const { return query_.Lines(); }
    // The status bar's record position and sort order texts.
    QString PositionText() const;
    QString SortOrderText() const;

    QAction* aUj = nullptr;
    QAction* aSzerkeszt = nullptr;
    QAction* aTorol = nullptr;
    QAction* aElfogad = nullptr;
    QAction* aBezar = nullptr;
    QAction* aFrissit = nullptr;

protected:
    // Row commands of the concrete window. InsertRow and EditRow return the
    // saved key (NULL when cancelled); the list then re-runs and positions
    // on it. DeleteRow runs after the confirmation. Defaults do nothing.
    virtual Variant InsertRow() { return Variant(); }
    virtual Variant EditRow(const Variant& key) { return Variant(); }
    virtual void DeleteRow(const Variant& key) {}
    // The right that guards aUj, aSzerkeszt and aTorol; true by default.
    virtual bool MaintenanceAllowed() const { return true; }

    // The search box's text changed (also called by the grid's typing).
    virtual void Search(const std::string& text);
    // A column title was clicked.
    virtual void SortByColumn(int column);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void BuildActions();
    void LayoutColumns();
    void ReOpen();
    void LocateText(const std::string& text);
    std::string SearchColumnList() const;
    void ShowPosition();
    void ShowSortOrder(int column);
    void NewRow();
    void EditCurrentRow();
    void DeleteCurrentRow();
    void Accept();
    void DoubleClicked();
    void StartSearch(const QString& text);
    bool CheckRight();

    std::unique_ptr<TmySQLQuery> tbl_;
    DataSetModel* model_ = nullptr;
    DataGrid* grid_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* positionPanel_ = nullptr;
    QLabel* sortPanel_ = nullptr;

    ListQuery query_;
    std::string keyField_;
    std::string searchColumns_;
    std::string locateField_;
    std::string sortField_;
    SearchMode searchMode_ = SearchMode::WholeText;
    SortMode sortMode_ = SortMode::OrderByLine;
    int widthReserve_ = 40;
    bool pickMode_ = false;
    bool boundsLoaded_ = false;
};
