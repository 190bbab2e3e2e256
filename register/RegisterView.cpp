/*
 * Builds the register's working area: direction tabs, a search box, a grid over the query Tbl, a
 * totals panel over QryOssz and a year tab strip, with checkable actions that mirror the tabs and
 * filters. Every change of direction, year, filter or period goes through RebuildRegisterQuery,
 * which composes a new base condition in RegisterQuery and reopens Tbl. Searching and sorting only
 * replace the search or ordering part of the same query. Row changes reach AfterScroll through the
 * model, which updates the warning strip and status actions and emits currentEntryChanged. Column
 * widths come from measured needs cached in columnNeeds until rows, formats, font or columns
 * change.
 */
#include "RegisterView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "AppColors.h"
#include "Clock.h"
#include "CommandRunner.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DataSetOutput.h"
#include "InputDialogs.h"
#include "RegisterCellDelegate.h"
#include "RegisterIcons.h"
#include "RegisterLayout.h"
#include "RegisterQuery.h"
#include "RegisterShading.h"
#include "ShadeColor.h"
#include "TFieldFormats.h"
#include "TextUtil.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "TotalsPanel.h"
#include "UiText.h"
#include "WarningStrip.h"

// The state behind d: both queries, the parts of the register query, the chosen direction, year
// and period, and the child widgets created with the view as their parent.
struct RegisterView::Private {
    TmySQLQuery tbl{"Tbl"};
    TmySQLQuery qryOssz{"QryOssz"};
    bool numberFormats = false;  // ApplyNumberFormats was asked for
    RegisterQuery query;
    // The field the register is ordered by and the one RunSearch locates the typed text in;
    // OrderByColumn replaces it with the clicked column's field.
    std::string sortColumn = "iktatoaz";
    // 0, 1 or 2, the index of the direction tab and of aBejovo, aKimeno, aMindegy.
    int direction = 0;
    // Below 1 means all years. The year tabs store -1 for that tab, and FillYearTabs then selects
    // the tab whose data is -1.
    int year = 0;
    // Bounds of the aSzur6 filter, set by AskPeriod and passed to ComposeBase on every rebuild.
    TDateTime periodStart = 0;
    TDateTime periodEnd = 0;
    // Whether the three status actions and the workflow's status column are shown.
    bool statusWorkflow = false;
    std::string searchedText;  // the search text the open query holds

    QTabBar* directionTabs = nullptr;  // TabControl1
    QTabBar* yearTabs = nullptr;       // TabControl2
    QLineEdit* searchBox = nullptr;    // Edit1
    QCheckBox* statusComment = nullptr;
    WarningStrip* warningStrip = nullptr;
    DataGrid* grid = nullptr;  // DBGrid1
    DataSetModel* model = nullptr;
    RegisterCellDelegate* delegate = nullptr;
    TotalsPanel* totals = nullptr;
    QTimer* searchTimer = nullptr;
    QActionGroup* filterGroup = nullptr;
    // What each column needs (its widest text, its title), measured when the
    // rows, their formats, the font or the columns change.
    std::vector<ColumnRoom> columnNeeds;
};

RegisterView::RegisterView(TmySQLDatabase& database, QWidget* parent) : QWidget(parent), d(new Private) {
    // Both queries share the database. Tbl starts with the query's initial text, and neither query
    // is opened here.
    d->tbl.SetDatabase(&database);
    d->tbl.SetSQL(d->query.Text());
    d->qryOssz.SetDatabase(&database);
    d->qryOssz.SetSQL("SELECT * FROM vw_ossz;");
    CreateActions();
    BuildUi();
    ConnectSignals();
    // Runs after BuildUi because it reads and may replace the model's columns; it hides the status
    // actions until the workflow is switched on.
    SetStatusWorkflow(false);
}

RegisterView::~RegisterView() {
    // The models hand the datasets' events back before the datasets go.
    d->grid->SetDataSetModel(nullptr);
    d->model->SetDataSet(nullptr);
    d->totals->Model()->SetDataSet(nullptr);
}

void RegisterView::CreateActions() {
    const auto action = [this](const char* caption, bool checkable) {
        auto* a = new QAction(U(caption), this);
        a->setCheckable(checkable);
        return a;
    };
    // The returned groups make their actions exclusive, so checking one unchecks the others.
    const auto group = [this](std::initializer_list<QAction*> actions) {
        auto* g = new QActionGroup(this);
        for (QAction* a : actions) g->addAction(a);
        return g;
    };
    aBejovo = action("Bejövő", true);
    aBejovo->setShortcut(Qt::Key_F3);
    aBejovo->setIcon(RegisterIcons::Incoming());
    aKimeno = action("Kimenő", true);
    aKimeno->setShortcut(Qt::Key_F4);
    aKimeno->setIcon(RegisterIcons::Outgoing());
    aMindegy = action("Összes", true);
    aMindegy->setIcon(RegisterIcons::AllDirections());
    group({aBejovo, aKimeno, aMindegy});
    aBejovo->setChecked(true);

    aSzur0 = action("Nincs szűrés", true);
    aSzur1 = action("Csak a mai nap", true);
    aSzur2 = action("Csak függő", true);
    aSzur3 = action("Beérkezett", true);
    aSzur4 = action("Fizethető", true);
    aSzur5 = action("Fizetve", true);
    aSzur6 = action("Időszak", true);
    // Only this group is kept, because SelectedFilter asks it for the checked action.
    d->filterGroup = group({aSzur0, aSzur1, aSzur2, aSzur3, aSzur4, aSzur5, aSzur6});
    aSzur0->setChecked(true);

    aFrissit = action("Frissít", false);
    aFrissit->setShortcut(Qt::Key_F5);
    aOsszegzo = action("Összegző", false);

    aStatusz1 = action("Beérkezett", true);
    aStatusz2 = action("Fizethető", true);
    aStatusz3 = action("Fizetve", true);
    group({aStatusz1, aStatusz2, aStatusz3});
    // Shortcuts work only for actions that belong to a shown widget; the
    // main window may put the same actions into its menus as well.
    addActions({aBejovo, aKimeno, aMindegy, aSzur0, aSzur1, aSzur2, aSzur3, aSzur4, aSzur5, aSzur6, aFrissit, aOsszegzo,
                aStatusz1, aStatusz2, aStatusz3});
}

void RegisterView::BuildUi() {
    d->directionTabs = new QTabBar(this);
    d->directionTabs->setObjectName(QStringLiteral("TabControl1"));
    d->directionTabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: 100px; }"));
    d->directionTabs->setExpanding(false);
    d->directionTabs->addTab(RegisterIcons::Incoming(), U("Bejövő"));
    d->directionTabs->addTab(RegisterIcons::Outgoing(), U("Kimenő"));
    d->directionTabs->addTab(RegisterIcons::AllDirections(), U("Összes"));

    d->yearTabs = new QTabBar(this);
    d->yearTabs->setObjectName(QStringLiteral("TabControl2"));
    d->yearTabs->setShape(QTabBar::RoundedSouth);
    d->yearTabs->setExpanding(false);
    // Until FillYearTabs receives the years, the strip holds only this all-years tab. Each tab's
    // data is its year, or -1 for all years.
    d->yearTabs->setTabData(d->yearTabs->addTab(U("Összes")), -1);

    d->searchBox = new QLineEdit(this);
    d->searchBox->setObjectName(QStringLiteral("Edit1"));
    d->searchBox->setFixedWidth(220);
    d->searchBox->setClearButtonEnabled(true);
    // The view's eventFilter hands arrow and page keys typed here over to the grid.
    d->searchBox->installEventFilter(this);
    d->statusComment = new QCheckBox(U("Státusz léptetés megjegyzéssel"), this);
    d->statusComment->setFocusPolicy(Qt::NoFocus);
    d->warningStrip = new WarningStrip(this);

    d->model = new DataSetModel(this);
    d->model->SetColumns(RegisterColumns(false));
    d->model->SetDataSet(&d->tbl);
    // A row's colour follows its statusz and dat_fizhat compared with today's date, in the grid's
    // own palette.
    d->model->SetRowColorRule([this](const DataSetModel& model, int row) {
        const CellShade shade = RegisterCellShade(false, false, model.FieldValue(row, "statusz"),
                                                  model.FieldValue(row, "dat_fizhat"), Clock::Today());
        return ShadeColor(shade, d->grid->palette());
    });
    d->grid = new DataGrid(this);
    d->grid->SetDataSetModel(d->model);
    d->delegate = new RegisterCellDelegate(d->grid);
    d->grid->setItemDelegate(d->delegate);
    // The view's eventFilter turns the grid's resizes into LayoutGridColumns.
    d->grid->installEventFilter(this);
    MarkSortColumn(d->grid, d->model->ColumnOfField(d->sortColumn));

    d->totals = new TotalsPanel(d->qryOssz, this);

    // A single-shot timer with zero interval: edits made before the event loop turns restart it,
    // so RunSearch runs once with the latest text instead of once per change.
    d->searchTimer = new QTimer(this);
    d->searchTimer->setSingleShot(true);
    d->searchTimer->setInterval(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(d->searchBox);
    top->addWidget(d->statusComment);
    top->addSpacing(12);
    top->addWidget(d->directionTabs);
    top->addStretch(1);
    top->addWidget(d->warningStrip);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    body->addWidget(d->grid, 1);
    body->addWidget(d->totals);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addWidget(d->yearTabs);
}

void RegisterView::ConnectSignals() {
    // Actions run their bodies through ConnectCommand with the view as owner; the tab, timer and
    // title handlers below use RunCommand directly.
    const auto command = [this](QAction* action, std::function<void()> run) {
        ConnectCommand(action, this, std::move(run));
    };
    command(aBejovo, [this] { SelectDirection(0); });
    command(aKimeno, [this] { SelectDirection(1); });
    command(aMindegy, [this] { SelectDirection(2); });
    // The six plain filters only rebuild the query in the current direction; aSzur6 first asks for
    // a period.
    for (QAction* a : {aSzur0, aSzur1, aSzur2, aSzur3, aSzur4, aSzur5})
        command(a, [this] { RebuildRegisterQuery(d->direction); });
    command(aSzur6, [this] { AskPeriod(); });
    command(aFrissit, [this] { RefreshRegister(); });
    command(aOsszegzo, [this] { SetTotalsVisible(!TotalsVisible()); });

    connect(d->directionTabs, &QTabBar::currentChanged, this, [this](int index) {
        // An index of -1 means no tab is current and picks nothing.
        if (index >= 0) RunCommand([this, index] { DirectionTabPicked(index); }, this);
    });
    connect(d->yearTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) RunCommand([this, index] { YearTabPicked(index); }, this);
    });
    // A click on the tab already shown picks it again: after start-up the
    // shown tab need not be the year the register holds.
    connect(d->yearTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == d->yearTabs->currentIndex())
            RunCommand([this, index] { YearTabPicked(index); }, this);
    });
    // Each edit restarts the search timer; the search itself runs on its timeout.
    connect(d->searchBox, &QLineEdit::textChanged, d->searchTimer, qOverload<>(&QTimer::start));
    connect(d->searchTimer, &QTimer::timeout, this, [this] { RunCommand([this] { RunSearch(); }, this); });
    // A character typed in the grid moves into the search box, which starts a search there.
    connect(d->grid, &DataGrid::searchCharTyped, this, &RegisterView::StartSearchWith);
    connect(d->grid, &DataGrid::titleClicked, this,
            [this](int column) { RunCommand([this, column] { OrderByColumn(column); }, this); });
    connect(d->grid, &DataGrid::rowDoubleClicked, this, &RegisterView::entryActivated);
    connect(d->model, &DataSetModel::currentRowChanged, this, &RegisterView::AfterScroll);
    // The fields exist only once a query is open; formats asked for before
    // (at start-up, before the first opening) are applied when they do.
    for (DataSetModel* model : {d->model, d->totals->Model()})
        connect(model, &DataSetModel::dataSetChanged, this, [this] {
            if (d->numberFormats) ApplyFormatsToModels();
        });
    // New rows may hold longer texts, so the cached column needs are dropped and the widths laid
    // out again.
    connect(d->model, &DataSetModel::dataSetChanged, this, &RegisterView::ColumnTextsChanged);
    connect(d->totals, &TotalsPanel::closeRequested, this, [this] { SetTotalsVisible(false); });
    connect(d->totals, &TotalsPanel::focusReceived, this, [this] { d->grid->setFocus(); });
}

// --- the register query ---

RegisterFilter RegisterView::SelectedFilter() const {
    // The position in this list is cast to RegisterFilter, so the list order is the enumerator
    // order; with no action checked the filter is None.
    const QList<QAction*> filters{aSzur0, aSzur1, aSzur2, aSzur3, aSzur4, aSzur5, aSzur6};
    const auto position = filters.indexOf(d->filterGroup->checkedAction());
    return position < 0 ? RegisterFilter::None : static_cast<RegisterFilter>(position);
}

void RegisterView::RebuildRegisterQuery(int direction) {
    // A search still waiting to run belongs to the list being replaced.
    d->searchTimer->stop();
    // The base is composed before Tbl closes. A failing composition leaves the old list open and
    // the direction unchanged.
    const std::string base =
        RegisterQuery::ComposeBase(direction, d->year, SelectedFilter(), d->periodStart, d->periodEnd);
    d->tbl.Close();
    d->direction = direction;
    d->query.SetBase(base);
    // Clearing the remembered search lets the next RunSearch apply the box's text to the new base,
    // even when that text is unchanged.
    d->searchedText.clear();
    d->tbl.SetSQL(d->query.Text());
    d->tbl.Open();
    // vw_ossz depends on neither direction, year nor filter, so the totals are opened once and not
    // reopened by later rebuilds.
    if (!d->qryOssz.Active()) d->qryOssz.Open();
}

void RegisterView::RunSearch() {
    const std::string text = FromUi(d->searchBox->text());
    // An unchanged text against an open list is skipped; a closed Tbl is reopened in any case.
    if (d->tbl.Active() && text == d->searchedText) return;
    d->query.ApplySearch(text);
    d->searchedText = text;
    d->tbl.Close();
    d->tbl.SetSQL(d->query.Text());
    d->tbl.Open();
    try {
        // After reopening, the cursor moves to the row whose sort column matches the typed text,
        // so typing finds a place in the current order.
        d->tbl.Locate(d->sortColumn, Variant(text), TLocateOptions{true, true});
    } catch (const std::exception&) {
        // A text that cannot be compared with the sort column just does not move.
    }
}

void RegisterView::OrderByColumn(int column) {
    // Clicks outside the columns, or on a column without a field, cannot order the query and
    // change nothing.
    if (column < 0 || column >= d->model->columnCount()) return;
    const GridColumn& gridColumn = d->model->Column(column);
    if (gridColumn.FieldName.empty()) return;
    d->sortColumn = gridColumn.FieldName;
    emit sortOrderChanged(U("Sorrend: ") + ToUi(gridColumn.Title));
    // The current entry's iktato is read before Close and looked up after reopening, so the cursor
    // stays on the same entry in the new order. A closed or empty list has nothing to keep.
    const bool hadEntry = d->tbl.Active() && !d->tbl.IsEmpty();
    const Variant iktato = hadEntry ? d->tbl.FieldByName("iktato").Value() : Variant();
    d->tbl.Close();
    d->query.SetOrderBy(d->sortColumn);
    d->tbl.SetSQL(d->query.Text());
    d->tbl.Open();
    if (hadEntry) d->tbl.Locate("iktato", iktato);
    // Focus returns to the search box, so further typing searches in the new sort column.
    d->searchBox->setFocus();
    MarkSortColumn(d->grid, column);
}

void RegisterView::RefreshRegister() {
    // An open Tbl is re-read with its current SQL; a closed one is opened with it.
    if (d->tbl.Active())
        d->tbl.Refresh();
    else
        d->tbl.Open();
}

void RegisterView::RefreshTotals() {
    if (d->qryOssz.Active())
        d->qryOssz.Refresh();
    else
        d->qryOssz.Open();
}

// False while Tbl is closed; otherwise the result of Locate on iktato.
bool RegisterView::LocateEntry(int iktato) { return d->tbl.Active() && d->tbl.Locate("iktato", Variant(iktato)); }

// --- tabs, filters, keys ---

void RegisterView::SelectDirection(int direction) {
    // The blocker keeps currentChanged from running DirectionTabPicked a second time, since it is
    // called directly below.
    const QSignalBlocker block(d->directionTabs);
    d->directionTabs->setCurrentIndex(direction);
    DirectionTabPicked(direction);
}

void RegisterView::DirectionTabPicked(int direction) {
    QAction* actions[] = {aBejovo, aKimeno, aMindegy};
    // Indexes outside the three directions are ignored before anything is checked or rebuilt.
    if (direction < 0 || direction > 2) return;
    actions[direction]->setChecked(true);
    RebuildRegisterQuery(direction);
    d->searchBox->setFocus();
}

void RegisterView::YearTabPicked(int index) {
    const int year = d->yearTabs->tabData(index).toInt();
    // The all-years tab, or any tab whose data is not a positive year, sets year to -1.
    d->year = year < 1 ? -1 : year;
    // Clearing emits textChanged and starts the search timer, but RebuildRegisterQuery stops it
    // again, so the new year's list is opened once.
    d->searchBox->clear();
    RebuildRegisterQuery(d->direction);
    d->searchBox->setFocus();
}

void RegisterView::AskPeriod() {
    const TDateTime today = Clock::Today();
    // One calendar month back (clamped to the month's end) up to today.
    TDateTime start = IncMonth(today, -1);
    TDateTime end = today;
    if (InputPeriod(start, end)) {
        d->periodStart = start;
        d->periodEnd = end;
    } else {
        d->periodStart = today;
        d->periodEnd = today;
    }
    RebuildRegisterQuery(d->direction);
}

void RegisterView::StartSearchWith(const QString& text) {
    d->searchBox->setFocus();
    // The typed text replaces the box's content and starts the search timer. The cursor goes to
    // the end so further keys append.
    d->searchBox->setText(text);
    d->searchBox->setCursorPosition(static_cast<int>(d->searchBox->text().size()));
}

bool RegisterView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->searchBox && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down:
                d->grid->setFocus();
                // Returning true swallows this key. It only moves focus; the next press then moves
                // within the grid.
                return true;
            default:
                break;
        }
    }
    if (watched == d->grid && event->type() == QEvent::Resize) LayoutGridColumns();
    // All other events, and other keys in the box, pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

// --- the current entry ---

void RegisterView::AfterScroll(int row) {
    emit recordPositionChanged(ToUi(RecordPosText(d->tbl)));
    // A row of -1 means no current row, and the strip is then given null values.
    const bool onEntry = row >= 0;
    d->warningStrip->ShowWarning(onEntry ? d->model->FieldValue(row, "dat_figy") : Variant(),
                                 onEntry ? d->model->FieldValue(row, "figy_szoveg") : Variant());
    if (onEntry) {
        long long status = 0;
        long long irany = 0;
        // If statusz cannot be read, both values stay 0; if only irany fails, the status already
        // read is kept.
        try {
            status = d->model->FieldValue(row, "statusz").AsInt64();
            irany = d->model->FieldValue(row, "irany").AsInt64();
        } catch (const std::invalid_argument&) {
            // An unreadable value is no known status or direction.
        }
        // Values outside 1..3 check nothing, so the previously checked status action stays
        // checked.
        if (status == 1) aStatusz1->setChecked(true);
        if (status == 2) aStatusz2->setChecked(true);
        if (status == 3) aStatusz3->setChecked(true);
        // With the workflow on, the middle status step is offered only for entries whose irany is
        // 1; otherwise it is disabled and hidden.
        const bool approval = d->statusWorkflow && irany == 1;
        aStatusz2->setEnabled(approval);
        aStatusz2->setVisible(approval);
    }
    emit currentEntryChanged();
}

// --- appearance ---

void RegisterView::SetYear(int year) { d->year = year; }
int RegisterView::Year() const { return d->year; }

void RegisterView::FillYearTabs(const std::vector<std::string>& years) {
    // Signals are blocked, so rebuilding the strip and choosing its tab do not reopen the query; a
    // later click on the shown tab does, through tabBarClicked.
    const QSignalBlocker block(d->yearTabs);
    while (d->yearTabs->count() > 0) d->yearTabs->removeTab(0);
    const int yearCount = static_cast<int>(years.size());
    int selected = -1;
    // The loop runs once more than there are years; the extra pass adds the all-years tab last.
    for (int i = 0; i <= yearCount; ++i) {
        const QString text = i < yearCount ? ToUi(years[static_cast<size_t>(i)]) : U("Összes");
        const int icon = YearTabIcon(i, yearCount);
        // A negative icon index from YearTabIcon means the tab gets text only.
        const int tab = icon < 0 ? d->yearTabs->addTab(text) : d->yearTabs->addTab(RegisterIcons::YearTab(icon), text);
        const int year = i < yearCount ? TextToInt(years[static_cast<size_t>(i)]) : -1;
        d->yearTabs->setTabData(tab, year < 1 ? -1 : year);
        // A year tab is chosen when it equals year, and a -1 tab when year is below 1. A later
        // match overrides an earlier one.
        if (year >= 1 ? year == d->year : d->year < 1) selected = tab;
    }
    // The register shows the server's year even when no entry of it exists
    // yet; then no tab names it and the first one is shown.
    d->yearTabs->setCurrentIndex(selected < 0 ? 0 : selected);
}

void RegisterView::SetStatusWorkflow(bool on) {
    d->statusWorkflow = on;
    for (QAction* a : {aStatusz1, aStatusz2, aStatusz3}) {
        a->setEnabled(on);
        a->setVisible(on);
    }
    std::vector<GridColumn> columns = d->model->Columns();
    // The workflow and plain layouts are compared only at kStatusColumn, and only that column is
    // replaced.
    const GridColumn wanted = RegisterColumns(on)[kStatusColumn];
    // When the column already holds the wanted field nothing is replaced, so repeated calls keep
    // colours and widths.
    if (columns.size() > kStatusColumn && columns[kStatusColumn].FieldName != wanted.FieldName) {
        // New columns come without colours; the sort mark stays where it was.
        std::vector<QColor> colours;
        for (int i = 0; i < d->model->columnCount(); ++i) colours.push_back(d->model->ColumnColor(i));
        columns[kStatusColumn] = wanted;
        d->model->SetColumns(columns);
        for (int i = 0; i < static_cast<int>(colours.size()); ++i)
            if (colours[static_cast<size_t>(i)].isValid()) d->model->SetColumnColor(i, colours[static_cast<size_t>(i)]);
        ColumnTextsChanged();
    }
    // The loop above enabled all three status actions alike; AfterScroll narrows the middle step
    // to the current entry again.
    if (d->tbl.Active() && !d->tbl.IsEmpty()) AfterScroll(d->model->CurrentRow());
}

void RegisterView::LayoutGridColumns() {
    // Needs are measured only when the cache does not fit the column count; ColumnTextsChanged
    // empties it to force a new measurement.
    if (d->columnNeeds.size() != static_cast<size_t>(d->model->columnCount())) d->columnNeeds = MeasureColumns();
    // The room the cells have whether or not the vertical scroll bar shows,
    // so that a scroll bar coming and going does not move the columns.
    const int available = d->grid->width() - 2 * d->grid->frameWidth() -
                          d->grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d->grid);
    const std::vector<int> widths = FitColumnWidths(d->columnNeeds, available);
    for (size_t i = 0; i < widths.size(); ++i) d->grid->setColumnWidth(static_cast<int>(i), widths[i]);
}

void RegisterView::ColumnTextsChanged() {
    d->columnNeeds.clear();
    LayoutGridColumns();
}

std::vector<ColumnRoom> RegisterView::MeasureColumns() const {
    // Titles come from the layout for the current workflow state, and only columns present both
    // there and in the model are measured.
    const std::vector<GridColumn> columns = RegisterColumns(d->statusWorkflow);
    const QFontMetrics cellFont(d->grid->font());
    // The item delegate keeps this margin on both sides of a cell's text.
    const int cellMargin = 2 * (d->grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d->grid) + 1) + 2;
    // A title is drawn inside the header's margins; the header's own size
    // hint keeps room for a sort arrow this grid never shows.
    QHeaderView* header = d->grid->horizontalHeader();
    const QFontMetrics titleFont(header->font());
    const int titleMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    // A closed Tbl contributes no rows, so then only the titles count.
    const int rows = d->tbl.Active() ? d->model->rowCount() : 0;
    std::vector<ColumnRoom> rooms;
    for (int c = 0; c < d->model->columnCount() && c < static_cast<int>(columns.size()); ++c) {
        ColumnRoom room{titleFont.horizontalAdvance(ToUi(columns[static_cast<size_t>(c)].Title)) + titleMargin,
                        columns[static_cast<size_t>(c)].Share};
        // The first column always gets the fixed icon width and no share. Columns with a share
        // keep their title width as need; only columns with share 0 are measured over the rows.
        if (c == 0) {
            room = {kIconColumnWidth, 0};
        } else if (room.share == 0) {
            // The widest text is among the longest ones; measuring only those
            // keeps a register of a hundred thousand rows quick to lay out.
            for (const std::string& text : LongestTexts(rows, [&](int row) { return d->model->DisplayText(row, c); }))
                room.need = std::max(room.need, cellFont.horizontalAdvance(ToUi(text)) + cellMargin);
        }
        rooms.push_back(room);
    }
    return rooms;
}

void RegisterView::SetDatabaseLabel(const std::string& text) { d->warningStrip->SetDatabaseLabel(text); }

void RegisterView::SetFontSize(int points) {
    // Non-positive sizes are ignored. Rows get the font's line height plus 6, for example 21
    // pixels for a 15-pixel line.
    if (points <= 0) return;
    QFont font = d->grid->font();
    font.setPointSize(points);
    d->grid->setFont(font);
    d->grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    d->searchBox->setFont(font);
    ColumnTextsChanged();
}

void RegisterView::ApplyNumberFormats() {
    // The request is remembered so that each dataSetChanged applies the formats again when a query
    // reopens.
    d->numberFormats = true;
    ApplyFormatsToModels();
}

void RegisterView::ApplyFormatsToModels() {
    const auto apply = [](TmySQLQuery& query, DataSetModel& model) {
        // A closed query has no fields to format yet; it is formatted once it opens and signals
        // dataSetChanged.
        if (!query.Active()) return;
        ::ApplyNumberFormats(query, model.Formats());
        model.FormatsChanged();
    };
    apply(d->tbl, *d->model);
    apply(d->qryOssz, *d->totals->Model());
    // Amounts are longer with their group blanks and decimals.
    ColumnTextsChanged();
}

void RegisterView::SetTotalsVisible(bool visible) {
    d->totals->setVisible(visible);
    // The grid's new width is known once the layout has run.
    if (layout()) layout()->activate();
    // Widths are laid out again because showing or hiding the totals changes the grid's width.
    LayoutGridColumns();
}

std::optional<RegisterEntry> RegisterView::CurrentEntry() const {
    // No entry while Tbl is closed or empty. Null number fields read as 0 in the lambda below.
    if (!d->tbl.Active() || d->tbl.IsEmpty()) return std::nullopt;
    const auto number = [this](const char* name) {
        const TField field = d->tbl.FieldByName(name);
        return field.IsNull() ? 0 : field.AsInteger();
    };
    RegisterEntry entry;
    entry.iktato = number("iktato");
    entry.iktatoszam = number("iktatoszam");
    entry.irany = number("irany");
    entry.statusz = number("statusz");
    entry.ugyfel = number("ugyfel");
    entry.dat_figy = d->tbl.FieldByName("dat_figy").Value();
    entry.filenev = d->tbl.FieldByName("filenev").AsString();
    entry.origfilenev = d->tbl.FieldByName("origfilenev").AsString();
    return entry;
}

// --- accessors ---

TmySQLQuery& RegisterView::Tbl() { return d->tbl; }
TmySQLQuery& RegisterView::QryOssz() { return d->qryOssz; }
const TFieldFormats& RegisterView::TblFormats() const { return d->model->Formats(); }
QTableView* RegisterView::DBGrid1() const { return d->grid; }
QTableView* RegisterView::DBGrid2() const { return d->totals->DBGrid2(); }
QLineEdit* RegisterView::SearchBox() const { return d->searchBox; }
QCheckBox* RegisterView::StatusCommentCheck() const { return d->statusComment; }
QTabBar* RegisterView::DirectionTabs() const { return d->directionTabs; }
QTabBar* RegisterView::YearTabs() const { return d->yearTabs; }
const std::string& RegisterView::SortColumn() const { return d->sortColumn; }
const std::string& RegisterView::BaseCondition() const { return d->query.Base(); }
int RegisterView::Direction() const { return d->direction; }
TDateTime RegisterView::PeriodStart() const { return d->periodStart; }
TDateTime RegisterView::PeriodEnd() const { return d->periodEnd; }
// isHidden reports the panel's own setting, which holds even while the view itself is not shown.
bool RegisterView::TotalsVisible() const { return !d->totals->isHidden(); }
bool RegisterView::WarningIconVisible() const { return d->warningStrip->IconVisible(); }
