// Timing harness of the register view on a large register (not a test; it
// asserts nothing). Usage:
//   VELMORA_TEST_DIR=DIR register_bench [DATABASE]
// DATABASE (default d3large) is made by scripts/load-large-data.sh. For each
// step it prints the view's wall time beside the server's own time for the
// same statement (ANALYZE) and the bare client library's time to run it and
// hold its rows.
#include <mysql.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <regex>
#include <string>

#include "AppState.h"
#include "RegisterDbFixture.h"
#include "RegisterView.h"
#include "TestServer.h"
#include "TmySQLQuery.h"

namespace {

// Opens its own client-library connection to the test server, beside the view's dataset classes,
// so the same SQL can be timed with nothing but the mariadb client between it and the server. The
// handle is taken in the constructor and closed in the destructor.
class RawClient {
public:
    // Uses the host, port, user and password of the shared test server. A failed connect throws
    // std::runtime_error carrying the client's error text.
    explicit RawClient(const std::string& database) {
        const TestServerInfo& s = TestServer();
        handle_ = mysql_init(nullptr);
        if (!mysql_real_connect(handle_, s.host.c_str(), s.user.c_str(), s.password.c_str(), database.c_str(), s.port,
                                nullptr, 0))
            throw std::runtime_error(mysql_error(handle_));
        // Same character set and collation as RegisterDb::Connect sets on the program's
        // connection, so both connections compare and convert the statement's text alike and their
        // times stay comparable.
        Run("SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'");
    }
    ~RawClient() { mysql_close(handle_); }

    // Rows of the statement, all read and held.
    std::string Run(const std::string& sql, unsigned long long* rows = nullptr) {
        // Sends the string with its explicit length, then throws the client's error text if the
        // server rejects it.
        if (mysql_real_query(handle_, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(handle_));
        std::string first;
        // mysql_store_result reads every row into client memory, so a timed Run includes fetching
        // and holding the whole result. Statements without rows (SET NAMES) give a null result,
        // and the returned string stays empty.
        MYSQL_RES* result = mysql_store_result(handle_);
        if (result) {
            if (rows) *rows = mysql_num_rows(result);
            // Only the first column of the first row is kept; a SQL NULL there also gives an empty
            // string. For example, "SELECT COUNT(*) ..." yields the count as text.
            if (MYSQL_ROW row = mysql_fetch_row(result); row && row[0]) first = row[0];
            mysql_free_result(result);
        }
        return first;
    }

    // The server's own execution time of the statement (ANALYZE).
    double AnalyzeMs(const std::string& sql) {
        // ANALYZE FORMAT=JSON runs the statement and returns one row whose single column is the
        // JSON plan with measured times. Run hands back exactly that text.
        const std::string json = Run("ANALYZE FORMAT=JSON " + sql);
        std::smatch match;
        // The query block's total, not the optimizer's, which comes first.
        static const std::regex total("\"query_block\":\\s*\\{[^{]*?\"r_total_time_ms\":\\s*([0-9.]+)");
        // [^{]*? stops before any nested object inside query_block, so only a r_total_time_ms that
        // sits directly in it is taken. If the JSON has no such value, the result is -1.
        return std::regex_search(json, match, total) ? std::stod(match[1]) : -1;
    }

    // Wall time of sending the statement and storing all its rows, in milliseconds. The row count
    // comes back through rows.
    double ClientMs(const std::string& sql, unsigned long long& rows) {
        QElapsedTimer timer;
        timer.start();
        Run(sql, &rows);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

private:
    MYSQL* handle_;
};

// Turns every CR and LF into a space, keeping the statement's tokens. This makes the view's
// multi-line text (lines joined by CRLF) a single line for the raw client and for ANALYZE.
std::string OneLine(std::string sql) {
    for (char& c : sql)
        if (c == '\r' || c == '\n') c = ' ';
    return sql;
}

// Three rounds of event processing, so events posted while handling the step's events also run
// before a timer is read.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The view time covers the step and the settling of its events. Afterwards the SQL the dataset was
// left with is timed by the bare client and by ANALYZE. Finally a Close and Open of the same text
// times the dataset without the step's other view work.
template <typename Step>
void Measure(const char* name, RegisterView& view, RawClient& raw, Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    Settle();
    const double viewMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const std::string sql = OneLine(view.Tbl().SQL());
    unsigned long long rows = 0;
    const double clientMs = raw.ClientMs(sql, rows);
    const double analyzeMs = raw.AnalyzeMs(sql);
    // The dataset alone, opening the same text again.
    timer.restart();
    // Close then Open runs the statement text the dataset already holds.
    view.Tbl().Close();
    view.Tbl().Open();
    const double dataSetMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%-34s rows %6llu  view %7.1f ms  dataset %7.1f ms  bare client %7.1f ms  server %7.1f ms\n", name,
                rows, viewMs, dataSetMs, clientMs, analyzeMs);
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform, so the bench runs without a display; a platform chosen
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first argument names an existing database. RegisterDb's one-argument constructor does
    // not drop it at the end.
    const std::string database = argc > 1 ? argv[1] : "d3large";
    RegisterDb db(database);
    RawClient raw(database);
    std::printf("register rows: %s\n", raw.Run("SELECT COUNT(*) FROM iktato").c_str());

    // Resets the global settings to their defaults and turns the status workflow on, as the view
    // tests do.
    AppState = TBeall{};
    AppState.StatusWorkflow = true;
    // The newest year with entries becomes the shown year. On an empty register MAX gives NULL,
    // Run returns an empty string and std::stoi throws.
    const int lastYear = std::stoi(raw.Run("SELECT YEAR(MAX(datum)) FROM iktato"));
    RegisterView view(db.Database());
    view.SetYear(lastYear);
    view.resize(1280, 760);
    view.SetStatusWorkflow(true);
    std::vector<std::string> years;
    // Ten year names counting down from the newest. Tab 1 is therefore the previous year, and
    // FillYearTabs puts "Összes" last.
    for (int y = lastYear; y > lastYear - 10; --y) years.push_back(std::to_string(y));
    view.show();
    Settle();

    // Direction 0 is the incoming list (irany = 1) of the year set above.
    Measure("open: current year, incoming", view, raw, [&] { view.RebuildRegisterQuery(0); });
    view.FillYearTabs(years);
    Measure("year tab: previous year", view, raw, [&] { view.YearTabs()->setCurrentIndex(1); });
    Measure("year tab: Összes", view, raw, [&] { view.YearTabs()->setCurrentIndex(view.YearTabs()->count() - 1); });
    Measure("direction tab: Összes", view, raw, [&] { view.DirectionTabs()->setCurrentIndex(2); });
    view.SearchBox()->setFocus();
    // The "Összes" year tab stays selected from the earlier step, so this search covers all years.
    Measure("search keystroke 'a' (all years)", view, raw, [&] {
        QTest::sendKeyEvent(QTest::Click, view.SearchBox(), Qt::Key_A, QStringLiteral("a"), Qt::NoModifier);
    });
    Measure("search keystroke 'b' ('ab')", view, raw, [&] {
        QTest::sendKeyEvent(QTest::Click, view.SearchBox(), Qt::Key_B, QStringLiteral("b"), Qt::NoModifier);
    });
    // The remaining characters are sent back to back with no settling between them. The view can
    // then serve them together, and the measurement shows the cost of the combined keys.
    Measure("five keystrokes at once ('abkft.')", view, raw, [&] {
        for (const char* ch : {"k", "f", "t", "."})
            QTest::sendKeyEvent(QTest::Click, view.SearchBox(), Qt::Key_unknown, QString::fromLatin1(ch),
                                Qt::NoModifier);
    });
    // Clearing the box starts its own requery. Settling it here keeps that query out of the
    // ordering step's time.
    view.SearchBox()->clear();
    Settle();
    // Column 5 of the register layout is ugyfel_nev. Emitting sectionClicked directly takes the
    // same path as a click on that title.
    Measure("order by partner (title click)", view, raw,
            [&] { view.DBGrid1()->horizontalHeader()->sectionClicked(5); });

    QElapsedTimer timer;
    timer.start();
    // Reads the iktato of the last record, then returns to the first one. The timer restarts after
    // First, so only the locate's walk from the start is measured.
    view.Tbl().Last();
    const int lastId = view.Tbl().FieldByName("iktato").AsInteger();
    view.Tbl().First();
    timer.restart();
    view.LocateEntry(lastId);
    std::printf("locate the last entry by iktato: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    // grab renders the whole grid into a pixmap, which times one complete paint.
    const QPixmap shot = view.DBGrid1()->grab();
    // The visible-row count is the viewport height divided by the default row height, in integer
    // division.
    std::printf("paint of the grid (%d rows visible of %d): %.1f ms\n",
                view.DBGrid1()->viewport()->height() / view.DBGrid1()->verticalHeader()->defaultSectionSize(),
                view.DBGrid1()->model()->rowCount(), static_cast<double>(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    view.DBGrid1()->scrollToBottom();
    view.DBGrid1()->grab();
    std::printf("scroll to the end and paint: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    // Exits with 1 only when the grid could not be rendered.
    return shot.isNull() ? 1 : 0;
}
