/*
 * Implements the shared list window: the constructor builds the widgets, then the actions, then
 * turns pick mode off. ListQuery query_ holds the SQL lines and ReOpen sends its text to tbl_.
 * model_ wraps tbl_ and feeds grid_, and the model's signals refresh the position panel. Typing,
 * title clicks and tool bar commands reach Search, SortByColumn and the row commands through
 * RunCommand or ConnectCommand. Bounds are loaded on the first show and saved in done, on every
 * way of closing.
 */
#include "ListWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

#include "AppColors.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DataSetOutput.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "FormPosition.h"
#include "MessageBoxes.h"
#include "TmySQLQuery.h"
#include "UiText.h"

// The order of these steps matters: tbl_ is created in the initialiser list because BuildUi hands
// it to the model, BuildActions adds to toolBar_ which BuildUi creates, and SetPickMode needs
// aElfogad from BuildActions.
ListWindow::ListWindow(TmySQLDatabase& database, QWidget* parent)
    : QDialog(parent), tbl_(std::make_unique<TmySQLQuery>("Tbl")) {
    tbl_->SetDatabase(&database);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(640, 420);
    BuildUi();
    BuildActions();
    SetPickMode(false);
}

ListWindow::~ListWindow() {
    // The model lets go of the query's events before the query goes.
    model_->SetDataSet(nullptr);
}

void ListWindow::BuildUi() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(6, 6, 8, 6);
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("Edit1"));
    searchEdit_->setFixedWidth(200);
    // Both the search box and the grid are filtered by eventFilter: the arrow and page keys send
    // the focus back to the grid, entering the box selects its text, and a grid resize lays out
    // the columns again.
    searchEdit_->installEventFilter(this);
    titleLabel_ = new QLabel(this);
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    titleLabel_->setFont(bold);
    header->addWidget(searchEdit_);
    header->addStretch(1);
    header->addWidget(titleLabel_);
    layout->addLayout(header);

    toolBar_ = new QToolBar(this);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(toolBar_);

    model_ = new DataSetModel(this);
    model_->SetDataSet(tbl_.get());
    grid_ = new DataGrid(this);
    grid_->SetDataSetModel(model_);
    grid_->installEventFilter(this);
    layout->addWidget(grid_, 1);

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    positionPanel_ = new QLabel(statusBar_);
    positionPanel_->setMinimumWidth(77);
    positionPanel_->setAlignment(Qt::AlignCenter);
    sortPanel_ = new QLabel(statusBar_);
    statusBar_->addWidget(positionPanel_);
    statusBar_->addWidget(sortPanel_, 1);
    layout->addWidget(statusBar_);

    // Every change of the text, each typed character included, re-runs the query with the new
    // search condition.
    connect(searchEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunCommand([&] { Search(FromUi(text)); }, this); });
    connect(grid_, &DataGrid::searchCharTyped, this, &ListWindow::StartSearch);
    connect(grid_, &DataGrid::titleClicked, this,
            [this](int column) { RunCommand([&] { SortByColumn(column); }, this); });
    connect(grid_, &DataGrid::rowDoubleClicked, this, &ListWindow::DoubleClicked);
    // A move to another row and a change of the whole dataset both refresh the record position
    // text.
    connect(model_, &DataSetModel::currentRowChanged, this, &ListWindow::ShowPosition);
    connect(model_, &DataSetModel::dataSetChanged, this, &ListWindow::ShowPosition);
}

void ListWindow::BuildActions() {
    // Each action is added to the window itself with WindowShortcut, so its keys work wherever the
    // focus is inside this window. Its object name is the member's name.
    auto make = [this](const char* name, const char* utf8Text, QList<QKeySequence> keys) {
        auto* action = new QAction(QString::fromUtf8(utf8Text), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    aUj = make("aUj", "Új", {QKeySequence(Qt::Key_Insert)});
    aSzerkeszt = make("aSzerkeszt", "Szerkeszt", {QKeySequence(Qt::Key_F2)});
    aTorol = make("aTorol", "Töröl", {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    aFrissit = make("aFrissit", "Frissítés", {QKeySequence(Qt::Key_F5)});
    // Both Return keys map to aElfogad, which SetPickMode disables and hides outside pick mode.
    aElfogad = make("aElfogad", "Elfogad", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    aBezar = make("aBezar", "Bezár", {QKeySequence(Qt::Key_Escape)});
    SetRefreshCommand(false);
    for (QAction* a : {aUj, aSzerkeszt, aTorol, aFrissit, aElfogad, aBezar}) toolBar_->addAction(a);

    ConnectCommand(aUj, this, [this] { NewRow(); });
    ConnectCommand(aSzerkeszt, this, [this] { EditCurrentRow(); });
    ConnectCommand(aTorol, this, [this] { DeleteCurrentRow(); });
    ConnectCommand(aFrissit, this, [this] { Requery(); });
    ConnectCommand(aElfogad, this, [this] { Accept(); });
    ConnectCommand(aBezar, this, [this] { reject(); });
}

void ListWindow::SetTitle(const std::string& title) { titleLabel_->setText(ToUi(title)); }

// widthReserve_ must be stored before LayoutColumns, which reads it.
void ListWindow::SetColumns(std::vector<GridColumn> columns, int widthReserve) {
    widthReserve_ = widthReserve;
    model_->SetColumns(std::move(columns));
    LayoutColumns();
}

void ListWindow::SetQueryLines(SqlLines lines) { query_.SetLines(std::move(lines)); }
void ListWindow::SetBaseCondition(const std::string& condition) { query_.SetBase(condition); }
void ListWindow::SetKeyField(const std::string& fieldName) { keyField_ = fieldName; }
void ListWindow::SetSearchColumns(const std::string& columns) { searchColumns_ = columns; }
void ListWindow::SetSearchMode(SearchMode mode) { searchMode_ = mode; }
void ListWindow::SetLocateField(const std::string& fieldName) { locateField_ = fieldName; }
void ListWindow::SetSortMode(SortMode mode) { sortMode_ = mode; }

// The field is kept even when no declared column shows it, so it still serves as the fallback
// locate field; only the column marking is skipped.
void ListWindow::SetSortField(const std::string& fieldName) {
    sortField_ = fieldName;
    const int column = model_->ColumnOfField(fieldName);
    if (column >= 0) MarkSortColumn(grid_, column);
}

void ListWindow::SetPickMode(bool pick) {
    pickMode_ = pick;
    aElfogad->setEnabled(pick);
    aElfogad->setVisible(pick);
}

void ListWindow::SetRefreshCommand(bool offered) {
    aFrissit->setEnabled(offered);
    aFrissit->setVisible(offered);
}

std::string ListWindow::CurrentCondition() const { return query_.Condition(); }

void ListWindow::ReOpen() {
    tbl_->Close();
    tbl_->SetSQL(query_.Text());
    tbl_->Open();
}

void ListWindow::Open(const Variant& key) {
    query_.SetBase(query_.Base());  // drops a search
    ReOpen();
    // The key is located only when both it and the key field are set; otherwise the row that
    // ReOpen leaves current stays current.
    if (!key.IsNull() && !keyField_.empty()) tbl_->Locate(keyField_, key);
    // The sort column is marked again after the query was re-opened.
    if (!sortField_.empty()) SetSortField(sortField_);
    LayoutColumns();
    ShowPosition();
}

void ListWindow::Requery(const Variant& key) {
    // The row number is read before ReOpen closes the query; it is 0 when the query was not open.
    // Example: on row 7 with a NULL key, row 7 is made current again after the re-run. When a key
    // is given but not found, neither branch moves the cursor.
    const int rowNumber = tbl_->Active() ? tbl_->RowNumber() : 0;
    ReOpen();
    if (!key.IsNull() && !keyField_.empty() && tbl_->Locate(keyField_, key)) return;
    if (key.IsNull() && rowNumber > 0) tbl_->SetRowNumber(rowNumber);
}

Variant ListWindow::CurrentKey() const {
    // NULL covers a closed query, an empty result and a window without a key field; the row
    // commands and Pick all read NULL as no row.
    if (!tbl_->Active() || tbl_->IsEmpty() || keyField_.empty()) return {};
    return tbl_->FieldByName(keyField_).Value();
}

// Example: declared columns Nev and Varos with no search columns set give "Nev;Varos".
std::string ListWindow::SearchColumnList() const {
    if (!searchColumns_.empty()) return searchColumns_;
    std::string list;
    for (const GridColumn& c : model_->Columns()) {
        if (!list.empty()) list += ';';
        list += c.FieldName;
    }
    return list;
}

void ListWindow::Search(const std::string& text) {
    query_.ApplySearch(SearchColumnList(), text, searchMode_);
    ReOpen();
    LocateText(text);
}

void ListWindow::LocateText(const std::string& text) {
    // The locate field falls back to the sort field; with empty text or neither field set, the
    // search only filters and does not position.
    const std::string& field = locateField_.empty() ? sortField_ : locateField_;
    if (text.empty() || field.empty() || !tbl_->Active()) return;
    try {
        tbl_->Locate(field, Variant(text), TLocateOptions{true, true});
    } catch (const std::exception&) {
        // A text that cannot be compared with the column (a date, a number)
        // simply finds nothing.
    }
}

void ListWindow::SortByColumn(int column) {
    // An out-of-range column is ignored entirely, without even moving the focus.
    if (column < 0 || column >= model_->columnCount()) return;
    if (sortMode_ != SortMode::None) {
        const GridColumn& declared = model_->Column(column);
        // The key is read before the re-sort so that the same row can be found again after ReOpen
        // or the model reset.
        const Variant key = CurrentKey();
        sortField_ = declared.FieldName;
        ShowSortOrder(column);
        if (sortMode_ == SortMode::OrderByLine) {
            query_.SetOrderBy(sortField_);
            ReOpen();
        } else {
            tbl_->SetSortFieldNames(sortField_);
            // The model is reset after the in-memory sort so that the grid reads the rows again in
            // their new order.
            model_->Reset();
        }
        if (!key.IsNull() && !keyField_.empty()) tbl_->Locate(keyField_, key);
        MarkSortColumn(grid_, column);
    }
    // The focus moves to the search box for every valid column, also in SortMode::None.
    searchEdit_->setFocus();
}

void ListWindow::ShowSortOrder(int column) {
    sortPanel_->setText(QStringLiteral("Sorrend: ") + ToUi(model_->Column(column).Title));
}

QString ListWindow::PositionText() const { return positionPanel_->text(); }
QString ListWindow::SortOrderText() const { return sortPanel_->text(); }

// The panel is cleared while the query is closed.
void ListWindow::ShowPosition() { positionPanel_->setText(tbl_->Active() ? ToUi(RecordPosText(*tbl_)) : QString()); }

bool ListWindow::CheckRight() {
    if (MaintenanceAllowed()) return true;
    ShowError(Utf8ToCp1250("Nincs jogosultság a művelethez."), this);
    return false;
}

void ListWindow::NewRow() {
    if (!CheckRight()) return;
    const Variant key = InsertRow();
    // A NULL key means the insert was cancelled, so the list is not re-run.
    if (!key.IsNull()) Requery(key);
}

void ListWindow::EditCurrentRow() {
    if (!CheckRight()) return;
    const Variant current = CurrentKey();
    if (current.IsNull()) return;
    const Variant key = EditRow(current);
    if (!key.IsNull()) Requery(key);
}

void ListWindow::DeleteCurrentRow() {
    if (!CheckRight()) return;
    const Variant key = CurrentKey();
    if (key.IsNull()) return;
    if (!AskYesNo(Utf8ToCp1250("Valóban töröljem a sort?"), Utf8ToCp1250("Megerősítés"), this)) return;
    // Requery with a NULL key keeps the row number, so the cursor stays at the deleted row's place
    // in the list.
    DeleteRow(key);
    Requery();
}

void ListWindow::Accept() {
    // An empty list has nothing to choose; the window stays open.
    if (!pickMode_ || CurrentKey().IsNull()) return;
    accept();
}

void ListWindow::DoubleClicked() {
    // The double click goes through the actions, so it runs the same handlers as the tool bar and
    // the keys.
    if (pickMode_)
        aElfogad->trigger();
    else
        aSzerkeszt->trigger();
}

void ListWindow::StartSearch(const QString& text) {
    // The focus moves first: a FocusIn that is not from the mouse selects all the text at once,
    // and the deselect after setText stops the next keystroke from overwriting the typed
    // character. setText itself fires textChanged and so runs the search.
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->setText(text);
    searchEdit_->deselect();
    searchEdit_->setCursorPosition(static_cast<int>(searchEdit_->text().size()));
}

bool ListWindow::ShowModal() { return DialogSeam::Exec(*this) == QDialog::Accepted; }

int ListWindow::Pick() {
    // -1 means either a cancel or an accept without a key; the key is read as a 64-bit integer and
    // narrowed to int.
    if (!ShowModal()) return -1;
    const Variant key = CurrentKey();
    return key.IsNull() ? -1 : static_cast<int>(key.AsInt64());
}

void ListWindow::LayoutColumns() {
    // The widths follow the grid's current width; this runs on set-up, on Open, on every show and
    // on each grid resize.
    const std::vector<int> widths = GridColumnWidths(model_->Columns(), grid_->width(), widthReserve_);
    for (size_t i = 0; i < widths.size(); ++i) grid_->horizontalHeader()->resizeSection(static_cast<int>(i), widths[i]);
}

void ListWindow::showEvent(QShowEvent* event) {
    // The font size, the stored bounds and the initial focus are applied on the first show only,
    // so a window shown again keeps the size the user gave it.
    if (!boundsLoaded_) {
        boundsLoaded_ = true;
        DialogBehaviour::ApplyFontSize(this);
        LoadFormBounds(this);
        searchEdit_->setFocus();
    }
    QDialog::showEvent(event);
    // The columns are laid out after the base showEvent, when the grid's width reflects the loaded
    // bounds.
    LayoutColumns();
}

void ListWindow::done(int result) {
    try {
        // done handles both accept and reject, so the bounds are saved on every close;
        // SaveFormBounds lets write failures through, hence the catch.
        SaveFormBounds(this);
    } catch (const std::exception&) {
        // An unwritable configuration file only loses the window's bounds.
    }
    QDialog::done(result);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resize is not consumed; it still goes on to the base class below.
    if (watched == grid_ && event->type() == QEvent::Resize) LayoutColumns();
    if (watched == searchEdit_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // These four keys are consumed: they only move the focus to the grid, and the grid
            // does not receive the press itself.
            switch (key->key()) {
                case Qt::Key_PageUp:
                case Qt::Key_PageDown:
                case Qt::Key_Up:
                case Qt::Key_Down:
                    grid_->setFocus(Qt::OtherFocusReason);
                    return true;
                default:
                    break;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Entering the search box selects its text; after a mouse click
            // the click itself would place the caret, so select afterwards.
            const auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, searchEdit_, &QLineEdit::selectAll);
            else
                searchEdit_->selectAll();
        }
    }
    // Every other event, including the other keys typed into the search box, goes on to QDialog.
    return QDialog::eventFilter(watched, event);
}
