#include "RegisterView.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "AppState.h"
#include "Clock.h"
#include "RegisterIcons.h"
#include "RegisterLayout.h"
#include "RegisterQuery.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

struct RegisterView::Private {
    TmySQLDatabase* database = nullptr;
    TmySQLQuery tbl{"Tbl"};
    TmySQLQuery qryOssz{"QryOssz"};
    RegisterQuery query;
    std::string sortColumn = "iktatoaz";
    int direction = 0;
    TDateTime periodStart = 0;
    TDateTime periodEnd = 0;
    bool statusWorkflow = false;

    QTabBar* directionTabs = nullptr;  // TabControl1
    QTabBar* yearTabs = nullptr;       // TabControl2
    QLineEdit* searchBox = nullptr;    // Edit1
    QCheckBox* statusComment = nullptr;
    QLabel* databaseLabel = nullptr;   // Label1
    QTableView* grid = nullptr;        // DBGrid1
    QActionGroup* directionGroup = nullptr;
    QActionGroup* filterGroup = nullptr;
    QActionGroup* statusGroup = nullptr;
};

RegisterView::RegisterView(TmySQLDatabase& database, QWidget* parent) : QWidget(parent), d(new Private) {
    d->database = &database;
    d->tbl.SetDatabase(&database);
    d->tbl.SetSQL(d->query.Text());
    d->qryOssz.SetDatabase(&database);
    d->qryOssz.SetSQL("SELECT * FROM vw_ossz;");

    const auto action = [this](const char* caption, bool checkable) {
        auto* a = new QAction(U(caption), this);
        a->setCheckable(checkable);
        return a;
    };
    aBejovo = action("Bejövő", true);
    aBejovo->setShortcut(Qt::Key_F3);
    aBejovo->setIcon(RegisterIcons::Incoming());
    aKimeno = action("Kimenő", true);
    aKimeno->setShortcut(Qt::Key_F4);
    aKimeno->setIcon(RegisterIcons::Outgoing());
    aMindegy = action("Összes", true);
    aMindegy->setIcon(RegisterIcons::AllDirections());
    d->directionGroup = new QActionGroup(this);
    for (QAction* a : {aBejovo, aKimeno, aMindegy}) d->directionGroup->addAction(a);
    aBejovo->setChecked(true);

    aSzur0 = action("Nincs szűrés", true);
    aSzur1 = action("Csak a mai nap", true);
    aSzur2 = action("Csak függő", true);
    aSzur3 = action("Beérkezett", true);
    aSzur4 = action("Fizethető", true);
    aSzur5 = action("Fizetve", true);
    aSzur6 = action("Időszak", true);
    d->filterGroup = new QActionGroup(this);
    for (QAction* a : {aSzur0, aSzur1, aSzur2, aSzur3, aSzur4, aSzur5, aSzur6}) d->filterGroup->addAction(a);
    aSzur0->setChecked(true);

    aFrissit = action("Frissít", false);
    aFrissit->setShortcut(Qt::Key_F5);
    aOsszegzo = action("Összegző", false);

    aStatusz1 = action("Beérkezett", true);
    aStatusz2 = action("Fizethető", true);
    aStatusz3 = action("Fizetve", true);
    d->statusGroup = new QActionGroup(this);
    for (QAction* a : {aStatusz1, aStatusz2, aStatusz3}) d->statusGroup->addAction(a);

    d->directionTabs = new QTabBar(this);
    d->yearTabs = new QTabBar(this);
    d->searchBox = new QLineEdit(this);
    d->statusComment = new QCheckBox(U("Státusz léptetés megjegyzéssel"), this);
    d->databaseLabel = new QLabel(this);
    d->grid = new QTableView(this);

    auto* top = new QHBoxLayout;
    top->addWidget(d->searchBox);
    top->addWidget(d->statusComment);
    top->addStretch();
    top->addWidget(d->databaseLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(d->directionTabs);
    layout->addWidget(d->grid, 1);
    layout->addWidget(d->yearTabs);
    SetStatusWorkflow(false);
}

RegisterView::~RegisterView() = default;

void RegisterView::RebuildRegisterQuery(int direction) {
    d->tbl.Close();
    d->direction = direction;
    d->query.SetBase(RegisterQuery::ComposeBase(direction, AppState.YearFilter, RegisterFilter::None,
                                                d->periodStart, d->periodEnd));
    d->tbl.SetSQL(d->query.Text());
    d->tbl.Open();
    if (!d->qryOssz.Active()) d->qryOssz.Open();
}

void RegisterView::RefreshRegister() { d->tbl.Refresh(); }

void RegisterView::RefreshTotals() {
    d->qryOssz.Close();
    d->qryOssz.Open();
}

bool RegisterView::LocateEntry(int iktato) { return d->tbl.Active() && d->tbl.Locate("iktato", Variant(iktato)); }

void RegisterView::FillYearTabs(const std::vector<std::string>& years) {
    while (d->yearTabs->count() > 0) d->yearTabs->removeTab(0);
    for (const std::string& year : years) d->yearTabs->addTab(ToUi(year));
    d->yearTabs->addTab(U("Összes"));
}

void RegisterView::SetStatusWorkflow(bool on) {
    d->statusWorkflow = on;
    for (QAction* a : {aStatusz1, aStatusz2, aStatusz3}) {
        a->setEnabled(on);
        a->setVisible(on);
    }
}

void RegisterView::LayoutGridColumns() {}

void RegisterView::SetDatabaseLabel(const std::string& text) { d->databaseLabel->setText(ToUi(text)); }

void RegisterView::SetFontSize(int points) {
    QFont font = d->grid->font();
    font.setPointSize(points);
    d->grid->setFont(font);
    d->searchBox->setFont(font);
}

void RegisterView::ApplyNumberFormats() {}

TmySQLQuery& RegisterView::Tbl() { return d->tbl; }
TmySQLQuery& RegisterView::QryOssz() { return d->qryOssz; }
QTableView* RegisterView::DBGrid1() const { return d->grid; }
QLineEdit* RegisterView::SearchBox() const { return d->searchBox; }
QCheckBox* RegisterView::StatusCommentCheck() const { return d->statusComment; }
const std::string& RegisterView::SortColumn() const { return d->sortColumn; }
const std::string& RegisterView::BaseCondition() const { return d->query.Base(); }
int RegisterView::Direction() const { return d->direction; }
TDateTime RegisterView::PeriodStart() const { return d->periodStart; }
TDateTime RegisterView::PeriodEnd() const { return d->periodEnd; }
bool RegisterView::TotalsVisible() const { return false; }
