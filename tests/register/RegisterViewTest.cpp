// The register view against the demo register: tabs, filters, search,
// ordering, the current entry's indicators and the totals, each compared with
// what the mariadb client counts for the same condition.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "AppColors.h"
#include "AppState.h"
#include "Clock.h"
#include "CodePage.h"
#include "DataSetModel.h"
#include "DialogSeam.h"
#include "FormatFloat.h"
#include "RegisterDbFixture.h"
#include "RegisterLayout.h"
#include "RegisterView.h"
#include "TestServer.h"
#include "Tfrm_Idoszak.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

namespace {

// The whole suite shares one demo database, created once and dropped at the end. Each test builds
// a new view with its own model testers.
class RegisterViewTest : public ::testing::Test {
protected:
    // Creating the demo register once keeps its setup cost out of every test.
    static void SetUpTestSuite() { db_ = new RegisterDb(); }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }

    // Global settings and queued dialog answers are reset first, so nothing carries over from the
    // previous test. The view starts on 2026, direction 0 (incoming), with tabs 2026, 2025, 2024
    // and "Összes". The model testers are attached in Fatal mode, so any inconsistency in either
    // grid's model aborts the test.
    void SetUp() override {
        AppState = TBeall{};
        AppState.StatusWorkflow = true;
        DialogSeam::Reset();
        view_ = std::make_unique<RegisterView>(db_->Database());
        view_->SetYear(2026);
        view_->resize(1200, 700);
        view_->SetStatusWorkflow(true);
        view_->RebuildRegisterQuery(0);
        view_->FillYearTabs({"2026", "2025", "2024"});
        view_->show();
        tester_ = std::make_unique<QAbstractItemModelTester>(view_->DBGrid1()->model(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
        totalsTester_ = std::make_unique<QAbstractItemModelTester>(
            view_->DBGrid2()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The testers are dropped before the view, since they watch models the view owns. Clock::Reset
    // undoes any Clock::SetFixed of the test.
    void TearDown() override {
        totalsTester_.reset();
        tester_.reset();
        view_.reset();
        Clock::Reset();
    }

    int Rows() const { return view_->DBGrid1()->model()->rowCount(); }
    DataSetModel* Model() const { return qobject_cast<DataSetModel*>(view_->DBGrid1()->model()); }
    // Returns the second of the CRLF-separated lines: "SELECT ...\r\nWHERE x\r\nORDER BY ..."
    // gives "WHERE x".
    std::string WhereLine() const {
        const std::string& sql = view_->Tbl().SQL();
        const size_t start = sql.find("\r\n") + 2;
        return sql.substr(start, sql.find("\r\n", start) - start);
    }
    // Types text into the search box as key events and lets the search run.
    void Type(QWidget* target, const QString& text) {
        TypeText(target, text);
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // The key of the dataset's current record.
    int CurrentIktato() { return view_->Tbl().FieldByName("iktato").AsInteger(); }

    static RegisterDb* db_;
    std::unique_ptr<RegisterView> view_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    std::unique_ptr<QAbstractItemModelTester> totalsTester_;
};

// Set by SetUpTestSuite and cleared by TearDownTestSuite.
RegisterDb* RegisterViewTest::db_ = nullptr;

TEST_F(RegisterViewTest, TabsAndFiltersShowWhatTheServerCounts) {
    ASSERT_GT(Rows(), 0);
    // The fixture's start: year 2026 and direction 0, which selects irany = 1.
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N') AND (YEAR(datum)=2026) AND (irany = 1)");
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2026 AND irany=1"));
    EXPECT_EQ(view_->YearTabs()->count(), 4);
    EXPECT_EQ(view_->YearTabs()->currentIndex(), 0);  // the year being shown

    // Moving the direction tab also checks the matching action and requeries with irany = 2.
    view_->DirectionTabs()->setCurrentIndex(1);
    EXPECT_TRUE(view_->aKimeno->isChecked());
    EXPECT_EQ(view_->Direction(), 1);
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2026 AND irany=2"));

    // Triggering the direction action moves the tab, so tabs and actions stay in step both ways.
    view_->aMindegy->trigger();
    EXPECT_EQ(view_->DirectionTabs()->currentIndex(), 2);
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2026"));

    // Tab 3 is "Összes". With direction 2 still selected, only the deletion condition remains.
    view_->YearTabs()->setCurrentIndex(3);  // "Összes"
    EXPECT_EQ(view_->Year(), -1);
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N')");
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N'"));

    view_->YearTabs()->setCurrentIndex(1);  // 2025
    view_->aBejovo->trigger();
    // aSzur2 adds statusz < 3.
    view_->aSzur2->trigger();
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N') AND (YEAR(datum)=2025) AND (irany = 1) AND (statusz < 3)");
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2025 AND irany=1 AND statusz<3"));
    // aSzur5 (statusz = 3) unchecks aSzur2, so only one status filter is active at a time. aSzur0
    // then removes the status filter.
    view_->aSzur5->trigger();
    EXPECT_FALSE(view_->aSzur2->isChecked());
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2025 AND irany=1 AND statusz=3"));
    view_->aSzur0->trigger();
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND YEAR(datum)=2025 AND irany=1"));
}

TEST_F(RegisterViewTest, YearTabsShowTheRegisterYearAndPickTheShownTabAgain) {
    // After SetYear, refilling the tabs selects the tab naming that year, here index 1 for 2025.
    view_->SetYear(2025);
    view_->FillYearTabs({"2026", "2025", "2024"});
    EXPECT_EQ(view_->YearTabs()->currentIndex(), 1);
    EXPECT_FALSE(view_->YearTabs()->tabIcon(0).isNull());
    EXPECT_FALSE(view_->YearTabs()->tabIcon(3).isNull());

    // A new year without entries: no tab names it, the first one is shown,
    // and clicking that tab still switches to its year.
    view_->SetYear(2027);
    // Spies on the position text, whose form is "count: position".
    QSignalSpy positions(view_.get(), &RegisterView::recordPositionChanged);
    view_->RebuildRegisterQuery(0);
    view_->FillYearTabs({"2026", "2025", "2024"});
    EXPECT_EQ(Rows(), 0);
    ASSERT_GT(positions.count(), 0);
    // An empty list reports "0: 0".
    EXPECT_EQ(positions.last().at(0).toString(), QStringLiteral("0: 0"));  // not the old list's position
    EXPECT_FALSE(view_->WarningIconVisible());
    EXPECT_EQ(view_->YearTabs()->currentIndex(), 0);
    // A real mouse click is needed here because setCurrentIndex on the tab that is already current
    // emits no change. The view must still switch to that tab's year.
    QTest::mouseClick(view_->YearTabs(), Qt::LeftButton, {}, view_->YearTabs()->tabRect(0).center());
    EXPECT_EQ(view_->Year(), 2026);
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1 AND YEAR(datum)=2026"));
    QTest::mouseClick(view_->YearTabs(), Qt::LeftButton, {}, view_->YearTabs()->tabRect(2).center());
    EXPECT_EQ(view_->Year(), 2024);
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1 AND YEAR(datum)=2024"));
}

TEST_F(RegisterViewTest, CancelledPeriodFiltersTodayOnly) {
    // A fixed clock makes "today" 2025-03-14. Cancelling the period dialog leaves the filter on,
    // limited to that single day.
    Clock::SetFixed(EncodeDate(2025, 3, 14));
    view_->SetYear(-1);
    DialogSeam::QueueCancel();
    view_->aSzur6->trigger();
    EXPECT_TRUE(view_->aSzur6->isChecked());
    EXPECT_EQ(view_->PeriodStart(), EncodeDate(2025, 3, 14));
    EXPECT_EQ(view_->PeriodEnd(), EncodeDate(2025, 3, 14));
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N') AND (irany = 1) AND (datum BETWEEN '2025-03-14' AND '2025-03-14')");
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1 AND datum='2025-03-14'"));
}

TEST_F(RegisterViewTest, ConfirmedPeriodFiltersItsDaysInclusive) {
    // 0.5 puts the clock at noon on 31 March; the proposed end still comes out as the plain date.
    Clock::SetFixed(EncodeDate(2025, 3, 31) + 0.5);
    view_->SetYear(-1);
    QDate proposedStart;
    QDate proposedEnd;
    // The answer records the dates the dialog proposed, sets 3 to 7 March and accepts.
    DialogSeam::QueueAnswer([&](QDialog& dialog) {
        auto& period = dynamic_cast<Tfrm_Idoszak&>(dialog);
        proposedStart = period.DateTimePicker1->date();
        proposedEnd = period.DateTimePicker2->date();
        period.DateTimePicker1->setDate(QDate(2025, 3, 3));
        period.DateTimePicker2->setDate(QDate(2025, 3, 7));
        return static_cast<int>(QDialog::Accepted);
    });
    view_->aSzur6->trigger();
    EXPECT_EQ(proposedStart, QDate(2025, 2, 28));  // one calendar month back, clamped
    EXPECT_EQ(proposedEnd, QDate(2025, 3, 31));
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N') AND (irany = 1) AND (datum BETWEEN '2025-03-03' AND '2025-03-07')");
    EXPECT_GT(Rows(), 0);
    // BETWEEN includes both bounds, so the reference count uses >= and <=.
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1 AND datum>='2025-03-03' AND datum<='2025-03-07'"));
}

TEST_F(RegisterViewTest, SearchNarrowsAndADirectionChangeDropsIt) {
    view_->SetYear(-1);
    view_->RebuildRegisterQuery(2);
    view_->SearchBox()->setFocus();
    Type(view_->SearchBox(), U("2025.03"));
    // Reference condition for the demo data: the date texts in YYYY.MM.DD form and four text
    // columns.
    const std::string dates =
        "torolve='N' AND (DATE_FORMAT(datum,'%Y.%m.%d') LIKE '%2025.03%' OR "
        "DATE_FORMAT(dat_fizhat,'%Y.%m.%d') LIKE '%2025.03%' OR megjegyzes LIKE '%2025.03%' OR "
        "targy LIKE '%2025.03%' OR iktatoaz LIKE '%2025.03%' OR szamlaszam LIKE '%2025.03%')";
    EXPECT_GT(Rows(), 0);
    EXPECT_EQ(Rows(), db_->CountWhere(dates));

    // An accented, mixed-case text matches case-insensitively (the collation).
    // Keys that arrive together are served by one query (a close and an open).
    view_->SearchBox()->clear();
    Settle();
    // Counts the dataset's reopenings while the three keys are typed.
    QSignalSpy reopened(Model(), &DataSetModel::dataSetChanged);
    Type(view_->SearchBox(), U("víZ"));
    // Two signals, one close and one open, mean one query served all three keys.
    EXPECT_EQ(reopened.count(), 2);
    // CONCAT_WS joins the text columns with '|', so one LIKE covers them all. The server's
    // case-insensitive collation matches the typed "víZ" with 'víz'.
    EXPECT_EQ(Rows(),
              db_->CountWhere("torolve='N' AND CONCAT_WS('|',megjegyzes,targy,iktatoaz,ugyintezo_nev,ugyfel_nev,"
                              "szamlaszam,penznem,csoport_nev,statusz_nev) LIKE '%víz%'"));
    EXPECT_GT(Rows(), 0);

    // Quote, wildcard and backslash texts run without a server error.
    for (const char* text : {"O'Brien", "100%", "a_b", "C:\\temp"}) {
        // setText replaces the whole text at once. An active dataset afterwards and no recorded
        // dialog mean the server accepted each statement.
        view_->SearchBox()->setText(QString::fromUtf8(text));
        Settle();
        EXPECT_TRUE(view_->Tbl().Active()) << text;
    }
    EXPECT_EQ(DialogSeam::Records().size(), 0u);

    view_->SearchBox()->setText(U("víz"));
    Settle();
    // A direction change keeps the typed text in the box but drops the search from the WHERE line.
    view_->aBejovo->trigger();
    EXPECT_EQ(view_->SearchBox()->text(), U("víz"));
    EXPECT_EQ(WhereLine(), "WHERE (torolve='N') AND (irany = 1)");
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1"));

    // A year tab empties the box.
    view_->YearTabs()->setCurrentIndex(1);
    EXPECT_TRUE(view_->SearchBox()->text().isEmpty());
    EXPECT_EQ(Rows(), db_->CountWhere("torolve='N' AND irany=1 AND YEAR(datum)=2025"));
}

TEST_F(RegisterViewTest, TitleClickOrdersKeepsTheEntryAndSearchPositions) {
    QSignalSpy sortTexts(view_.get(), &RegisterView::sortOrderChanged);
    // The remembered key is compared after the reorder, so the cursor must follow the entry rather
    // than the row number.
    Model()->SetCurrentRow(5);
    const int remembered = CurrentIktato();
    const int partnerColumn = Model()->ColumnOfField("ugyfel_nev");
    view_->DBGrid1()->horizontalHeader()->sectionClicked(partnerColumn);
    EXPECT_EQ(view_->SortColumn(), "ugyfel_nev");
    EXPECT_NE(view_->Tbl().SQL().find("\r\nORDER BY ugyfel_nev;"), std::string::npos);
    EXPECT_EQ(CurrentIktato(), remembered);
    ASSERT_EQ(sortTexts.count(), 1);
    // The sort text names the column's title.
    EXPECT_EQ(sortTexts.at(0).at(0).toString(), U("Sorrend: Ügyfél"));
    EXPECT_TRUE(Model()->IsSortColumn(partnerColumn));
    EXPECT_FALSE(Model()->IsSortColumn(Model()->ColumnOfField("iktatoaz")));

    // The first partner alphabetically, then search for the start of its name
    // in lower case: the cursor lands on the first row starting with it.
    const std::string firstPartner = db_->Scalar(
        "SELECT ugyfel_nev FROM vw_iktato WHERE torolve='N' AND YEAR(datum)=2026 AND irany=1 "
        "ORDER BY ugyfel_nev DESC LIMIT 1;");
    // The first four characters of the partner name, lower-cased, test a case-insensitive search
    // on the sort column.
    const QString prefix = QString::fromUtf8(firstPartner.c_str()).left(4).toLower();
    Type(view_->SearchBox(), prefix);
    ASSERT_GT(Rows(), 0);
    const QString current = ToUi(view_->Tbl().FieldByName("ugyfel_nev").AsString());
    EXPECT_TRUE(current.startsWith(prefix, Qt::CaseInsensitive)) << current.toStdString();
    const int row = Model()->CurrentRow();
    // Row 0 has no row before it to compare.
    if (row > 0) {
        const QString before = ToUi(Model()->FieldValue(row - 1, "ugyfel_nev").AsString());
        EXPECT_FALSE(before.startsWith(prefix, Qt::CaseInsensitive));
    }

    // The direction icon column orders by irany; a date search on a date
    // sort column is ignored without a message.
    view_->DBGrid1()->horizontalHeader()->sectionClicked(0);
    EXPECT_NE(view_->Tbl().SQL().find("\r\nORDER BY irany;"), std::string::npos);
    // After the date column becomes the sort column, a non-date text is typed; no message may
    // appear.
    view_->DBGrid1()->horizontalHeader()->sectionClicked(Model()->ColumnOfField("datum"));
    view_->SearchBox()->setText(QStringLiteral("xyz"));
    Settle();
    EXPECT_EQ(DialogSeam::Records().size(), 0u);
}

TEST_F(RegisterViewTest, KeysMoveBetweenSearchBoxAndGrid) {
    // The window must be active, or the focus checks below have nothing to report.
    view_->activateWindow();
    QApplication::setActiveWindow(view_.get());
    view_->DBGrid1()->setFocus();
    // A letter typed in the grid moves into the search box lower-cased, with the cursor after it
    // and the focus in the box.
    Type(view_->DBGrid1(), U("Ő"));
    EXPECT_EQ(view_->SearchBox()->text(), U("ő"));
    EXPECT_EQ(view_->SearchBox()->cursorPosition(), 1);
    EXPECT_TRUE(view_->SearchBox()->hasFocus());
    // Down and PageUp in the box hand the focus back to the grid.
    QTest::keyClick(view_->SearchBox(), Qt::Key_Down);
    EXPECT_TRUE(view_->DBGrid1()->hasFocus());
    view_->SearchBox()->setFocus();
    QTest::keyClick(view_->SearchBox(), Qt::Key_PageUp);
    EXPECT_TRUE(view_->DBGrid1()->hasFocus());
    // A punctuation key does not start a search.
    Type(view_->DBGrid1(), QStringLiteral("-"));
    EXPECT_TRUE(view_->DBGrid1()->hasFocus());
    // The totals grid hands the focus straight back.
    view_->DBGrid2()->setFocus();
    EXPECT_TRUE(view_->DBGrid1()->hasFocus());
}

TEST_F(RegisterViewTest, CurrentEntryDrivesStatusChecksWarningAndPosition) {
    QSignalSpy positions(view_.get(), &RegisterView::recordPositionChanged);
    // All years and both directions, so the current entry can be any row.
    view_->SetYear(-1);
    view_->aMindegy->trigger();
    const int total = Rows();
    ASSERT_GT(positions.count(), 0);
    // After opening, the text is the total row count and position 1.
    EXPECT_EQ(positions.last().at(0).toString(), QString("%1: 1").arg(total));

    // Finds the smallest iktato matching the condition through the server, then moves the view to
    // it; LocateEntry returns true when it finds the entry.
    const auto moveTo = [&](const char* utf8Condition) {
        const int id = std::stoi(db_->Scalar(std::string("SELECT iktato FROM vw_iktato WHERE torolve='N' AND ") +
                                             utf8Condition + " ORDER BY iktato LIMIT 1;"));
        EXPECT_TRUE(view_->LocateEntry(id)) << utf8Condition;
        return id;
    };
    moveTo("irany=1 AND statusz=2");
    // The status actions follow the current entry's status. For outgoing entries aStatusz2 is
    // hidden and disabled.
    EXPECT_TRUE(view_->aStatusz2->isChecked());
    EXPECT_TRUE(view_->aStatusz2->isVisible());
    moveTo("irany=2 AND statusz=3");
    EXPECT_TRUE(view_->aStatusz3->isChecked());
    EXPECT_FALSE(view_->aStatusz2->isVisible());  // outgoing: no approval step
    EXPECT_FALSE(view_->aStatusz2->isEnabled());
    // The position part equals the dataset's RowNumber after the locate.
    EXPECT_EQ(positions.last().at(0).toString(), QString("%1: %2").arg(total).arg(view_->Tbl().RowNumber()));

    // An entry with dat_figy set shows the warning icon; one without it hides the icon.
    moveTo("dat_figy IS NOT NULL");
    EXPECT_TRUE(view_->WarningIconVisible());
    moveTo("dat_figy IS NULL");
    EXPECT_FALSE(view_->WarningIconVisible());

    // With the workflow off, the status actions are hidden and column 12 shows the user's name
    // instead of the status. Turning it back on restores both.
    view_->SetStatusWorkflow(false);
    moveTo("irany=1 AND statusz=1");
    EXPECT_FALSE(view_->aStatusz2->isVisible());
    EXPECT_FALSE(view_->aStatusz1->isVisible());
    EXPECT_EQ(Model()->Column(12).FieldName, "felhasznalo");
    view_->SetStatusWorkflow(true);
    EXPECT_EQ(Model()->Column(12).FieldName, "statusz_nev");
    EXPECT_TRUE(view_->aStatusz2->isVisible());
}

TEST_F(RegisterViewTest, RefreshKeepsTheRowAndTotalsFollowTheServer) {
    // A refresh keeps the entry with the same key as current.
    Model()->SetCurrentRow(7);
    const int id = CurrentIktato();
    view_->aFrissit->trigger();
    EXPECT_EQ(CurrentIktato(), id);

    QTableView* totals = view_->DBGrid2();
    // The totals grid holds one row per row of vw_ossz.
    EXPECT_EQ(totals->model()->rowCount(), std::stoi(db_->Scalar("SELECT COUNT(*) FROM vw_ossz;")));
    EXPECT_TRUE(view_->TotalsVisible());
    const int wide = view_->DBGrid1()->width();
    const int subjectWidth = view_->DBGrid1()->columnWidth(2);
    // Hiding the totals widens the register grid, and the subject column, one that shares spare
    // width, gets wider.
    view_->aOsszegzo->trigger();
    EXPECT_FALSE(view_->TotalsVisible());
    EXPECT_GT(view_->DBGrid1()->width(), wide);
    // The subject takes its part of the new width.
    EXPECT_GT(view_->DBGrid1()->columnWidth(2), subjectWidth);
    view_->aOsszegzo->trigger();
    EXPECT_TRUE(view_->TotalsVisible());
    // The panel's close button is found by its object name and hides the totals too.
    auto* close = view_->findChild<QToolButton*>(QStringLiteral("TotalsClose"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(view_->TotalsVisible());
}

TEST_F(RegisterViewTest, AFailedRefreshEmptiesTheGridAndTheNextOneFillsItAgain) {
    const int before = Rows();
    ASSERT_GT(before, 0);
    // The connection dropped while the clerk was away; the refresh that
    // notices it says so, the next one re-opens the connection.
    RunSqlText("", "KILL " + db_->Database().ScalarTextOr("SELECT CONNECTION_ID()", "") + ";");
    // Answers the connection-lost message box with OK.
    DialogSeam::QueueButton(QMessageBox::Ok);
    view_->aFrissit->trigger();
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith(U("Megszakadt a kapcsolat")))
        << DialogSeam::Records()[0].text.toStdString();
    // No rows without content under the old count.
    EXPECT_EQ(Rows(), view_->Tbl().RowCount());
    EXPECT_EQ(Rows(), 0);
    // The second refresh reconnects and refills the grid without another message.
    view_->aFrissit->trigger();
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(DialogSeam::Records().size(), 1u);
}

TEST_F(RegisterViewTest, RowColoursFollowStatusAndDueDate) {
    // A fixed today of 2026-12-12 makes the due-date conditions below pick overdue and not-yet-due
    // entries.
    Clock::SetFixed(EncodeDate(2026, 12, 12));
    view_->SetYear(-1);
    view_->aMindegy->trigger();
    const int column = Model()->ColumnOfField("targy");
    // Locates the condition's first entry and reads the subject cell's background colour.
    const auto colourOf = [&](const char* utf8Condition) {
        const int id = std::stoi(db_->Scalar(std::string("SELECT iktato FROM vw_iktato WHERE torolve='N' AND ") +
                                             utf8Condition + " ORDER BY iktato LIMIT 1;"));
        EXPECT_TRUE(view_->LocateEntry(id));
        return Model()->index(Model()->CurrentRow(), column).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(colourOf("statusz=2 AND dat_fizhat >= '2026-12-12'"), Status2Color);
    EXPECT_EQ(colourOf("statusz=3"), Status3Color);
    EXPECT_EQ(colourOf("statusz<3 AND dat_fizhat < '2026-12-12'"), OverdueColor);
    // The sort column keeps its colour.
    const QModelIndex sortCell = Model()->index(Model()->CurrentRow(), Model()->ColumnOfField("iktatoaz"));
    EXPECT_EQ(sortCell.data(Qt::BackgroundRole).value<QColor>(), SortColumnColor);
}

}  // namespace

namespace {

// The main window asks for the number formats before the register's first
// opening; they must still reach the amounts of both grids.
TEST_F(RegisterViewTest, NumberFormatsAskedBeforeOpeningReachBothGrids) {
    // The format is set, and ApplyNumberFormats called, before the view's first
    // RebuildRegisterQuery opens any data.
    AppState.FormatFt = "### ### ##0.00";
    RegisterView view(db_->Database());
    view.ApplyNumberFormats();
    view.RebuildRegisterQuery(2);
    auto* register_ = qobject_cast<DataSetModel*>(view.DBGrid1()->model());
    auto* totals = qobject_cast<DataSetModel*>(view.DBGrid2()->model());
    ASSERT_GT(register_->rowCount(), 0);
    ASSERT_GT(totals->rowCount(), 0);
    // Takes the first row whose value is 1000 or more, so the grouping spaces show. That row's
    // text must equal FormatFloat's output and contain a decimal comma. Rows with NULL or smaller
    // values are skipped, and false comes back if no row qualifies.
    const auto formatted = [](const DataSetModel& model, const char* field) {
        const int column = model.ColumnOfField(field);
        for (int row = 0; row < model.rowCount(); ++row) {
            const Variant value = model.FieldValue(row, field);
            if (value.IsNull() || value.AsFloat() < 1000) continue;
            return model.DisplayText(row, column) == FormatFloat("### ### ##0.00", value.AsFloat()) &&
                   model.DisplayText(row, column).find(',') != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(formatted(*register_, "szamlaertek"));
    EXPECT_TRUE(formatted(*totals, "ossz"));
}

// Every short column (numbers, dates, amounts, the status) shows each of its
// texts whole, whatever width the usual screens leave the grid; so do the
// totals panel's labels.
TEST_F(RegisterViewTest, NumbersDatesAndStatusesAreNeverCut) {
    view_->ApplyNumberFormats();
    view_->SetYear(-1);
    view_->RebuildRegisterQuery(2);
    ASSERT_GT(Rows(), 20);
    QTableView* grid = view_->DBGrid1();
    const std::vector<GridColumn> columns = RegisterColumns(true);
    // The cell text needs the focus frame's margin plus one pixel on each side.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int headerMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    for (const int screen : {1280, 1366, 1920}) {
        // Four pixels less than each screen width stand in for the window frame.
        view_->resize(screen - 4, 640);
        Settle();
        const QFontMetrics metrics(grid->font());
        // Column 0 holds only the direction icon and is skipped.
        for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
            const int width = grid->columnWidth(c);
            EXPECT_GE(width, grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                 ToUi(columns[static_cast<size_t>(c)].Title)) +
                                 2 * headerMargin)
                << "title of " << columns[static_cast<size_t>(c)].FieldName << " at " << screen;
            // Columns with a share only have to fit their title; the short columns must also show
            // every cell whole.
            if (columns[static_cast<size_t>(c)].Share > 0) continue;
            for (int row = 0; row < Rows(); ++row) {
                const QString text = ToUi(Model()->DisplayText(row, c));
                // ASSERT stops at the first cut text, which is reported in UTF-8.
                ASSERT_LE(metrics.horizontalAdvance(text) + margin, width)
                    << Cp1250ToUtf8(Model()->DisplayText(row, c)) << " cut in "
                    << columns[static_cast<size_t>(c)].FieldName << " at " << screen;
            }
        }
    }

    // The totals' labels ("Bejövő 2026 HUF") and status names fit their column.
    QTableView* totals = view_->DBGrid2();
    auto* model = qobject_cast<DataSetModel*>(totals->model());
    ASSERT_GT(model->rowCount(), 0);
    // The labels use a 9-point font and the status names bold; 2 and 12 pixels are the room added
    // beside each text.
    QFont label = totals->font();
    label.setPointSize(9);
    QFont bold = label;
    bold.setBold(true);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString sor = ToUi(model->FieldValue(row, "sor").AsString());
        const QString status = ToUi(model->FieldValue(row, "statusz_nev").AsString());
        EXPECT_LE(2 + QFontMetrics(label).horizontalAdvance(sor), totals->columnWidth(0)) << sor.toStdString();
        EXPECT_LE(12 + QFontMetrics(bold).horizontalAdvance(status), totals->columnWidth(0)) << status.toStdString();
    }
    // The label and amount columns together must fit inside the viewport.
    EXPECT_LE(totals->columnWidth(0) + totals->columnWidth(1), totals->viewport()->width())
        << "the amounts keep their column beside the labels";
}

}  // namespace
