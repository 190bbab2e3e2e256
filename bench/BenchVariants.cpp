/*
 * Times loading the same rows through different client layers: the bare MariaDB C API, the
 * program's query and table datasets, and, when built with VELMORA_BENCH_QT_SQL, Qt's SQL model.
 * RunVariant picks one by name. Each variant connects, reads resident memory from
 * /proc/self/status before loading and at peak afterwards, and returns the time of every
 * repetition together with the row count of the last one. The dataset variants can also time a
 * Locate and up to three sorts on the rows they hold.
 */
#include "BenchVariants.h"

#include <mysql.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "CaseFold1250.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "TmySQLTable.h"

#ifdef VELMORA_BENCH_QT_SQL
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#endif

// Used by bare-view, query and qt; kTableQuery is used only by bare-table, since the table variant
// opens iktato by name.
const char* const kViewQuery = "SELECT * FROM vw_iktato WHERE torolve='N' ORDER BY iktatoaz";
const char* const kTableQuery = "Select * from `iktato` ORDER BY `iktato`";

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each repetition times the query, the storing of the whole result and a walk over every value of
// every row.
BenchResult Bare(const BenchConnection& c, const char* sql, int repetitions) {
    BenchResult r;
    MYSQL* h = mysql_init(nullptr);
    // Compression is requested only when the connection settings ask for it.
    const unsigned long flags = CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS | (c.compress ? CLIENT_COMPRESS : 0);
    if (!mysql_real_connect(h, c.host.c_str(), c.user.c_str(), c.password.c_str(), c.database.c_str(), c.port, nullptr,
                            flags))
        throw std::runtime_error(mysql_error(h));
    mysql_query(h, "SET NAMES 'latin2' COLLATE 'latin2_hungarian_ci'");
    r.baselineKb = ReadStatusKb("VmRSS:");
    unsigned long long touched = 0;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        if (mysql_real_query(h, sql, std::strlen(sql)) != 0) throw std::runtime_error(mysql_error(h));
        MYSQL_RES* res = mysql_store_result(h);
        const unsigned n = mysql_num_fields(res);
        long rows = 0;
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long* len = mysql_fetch_lengths(res);
            // Each non-null value adds its length plus one, so touched stays 0 only when no
            // non-null value was fetched.
            for (unsigned k = 0; k < n; ++k) touched += len[k] + (row[k] ? 1 : 0);
            ++rows;
        }
        r.openMs.push_back(MsSince(start));
        r.rows = rows;
        mysql_free_result(res);
    }
    r.peakKb = ReadStatusKb("VmHWM:");
    mysql_close(h);
    // Reports "no data" on stderr when the fetch touched nothing.
    if (touched == 0) std::fprintf(stderr, "no data\n");
    return r;
}

void Configure(TmySQLDatabase& db, const BenchConnection& c) {
    db.SetDatabaseName(c.database);
    db.SetHost(c.host);
    db.SetPort(c.port);
    db.SetUserName(c.user);
    db.SetUserPassword(c.password);
    // The same character set and collation as the bare variant's SET NAMES; Open connects at once.
    db.SetConnectOptions(c.compress ? TConnectOptions{coCompress} : TConnectOptions{});
    db.SetConnectionCharacterSet("latin2");
    db.SetConnectionCollation("latin2_hungarian_ci");
    db.Open();
}

// Locate and sort on the held rows of an open dataset.
void TimeSearchAndSort(TmySQLDataSet& ds, BenchResult& r) {
    // A partial, case-insensitive search for a name near the end: the value of
    // a row five from the last, lower-cased, without its last letter.
    ds.SetRowNumber(ds.RowCount() - 5);
    // The case is folded with the same Windows-1250 table byte by byte; a one-letter value is
    // searched in full.
    std::string target = ds.Field("szamlaszam").AsString();
    for (char& ch : target) ch = static_cast<char>(FoldCase1250(static_cast<unsigned char>(ch)));
    if (target.size() > 1) target.pop_back();
    ds.First();
    auto start = Clock::now();
    // The label records the row found, or -1 when Locate fails.
    const bool found = ds.Locate("szamlaszam", Variant(target), TLocateOptions{true, true});
    r.extraMs.emplace_back(
        "Locate(szamlaszam, partial, case-insensitive) at row " + std::to_string(found ? ds.RowNumber() : -1),
        MsSince(start));
    for (const char* sort : {"ugyfel_nev", "datum DESC, iktato", "szamlaertek"}) {
        // A sort is skipped when its first field is missing. For "datum DESC, iktato" that field
        // is "datum"; a spec with no blank is checked whole, because find gives npos.
        if (!ds.HasField(std::string(sort).substr(0, std::string(sort).find(' ')))) continue;
        start = Clock::now();
        // The timing covers the re-sorting of the rows the dataset already holds.
        ds.SetSortFieldNames(sort);
        r.extraMs.emplace_back(std::string("SortFieldNames \"") + sort + "\"", MsSince(start));
    }
    // Clears the sort again before returning.
    ds.SetSortFieldNames("");
}

// The baseline is taken after connecting but before any rows are loaded.
BenchResult DataSet(const BenchConnection& c, bool table, int repetitions, bool extras) {
    BenchResult r;
    TmySQLDatabase db("BenchDb");
    Configure(db, c);
    r.baselineKb = ReadStatusKb("VmRSS:");
    TmySQLQuery q("Qry");
    TmySQLTable t("Tbl");
    // Both datasets are built and given their SQL or table name, but only the one chosen here is
    // attached and opened.
    TmySQLDataSet& ds = table ? static_cast<TmySQLDataSet&>(t) : q;
    ds.SetDatabase(&db);
    q.SetSQL(kViewQuery);
    t.SetTableName("iktato");
    for (int i = 0; i < repetitions; ++i) {
        // Closing before each Open makes every repetition fetch the rows anew.
        ds.Close();
        const auto start = Clock::now();
        ds.Open();
        r.openMs.push_back(MsSince(start));
        r.rows = ds.RowCount();
    }
    r.peakKb = ReadStatusKb("VmHWM:");
    if (extras) TimeSearchAndSort(ds, r);
    return r;
}

#ifdef VELMORA_BENCH_QT_SQL
BenchResult QtModel(const BenchConnection& c, int repetitions) {
    // Gives QCoreApplication its own argc and argv. Only one application object may exist at a
    // time, so this variant must not run while another exists.
    int argc = 1;
    char name[] = "velmora_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    BenchResult r;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMARIADB", "bench");
        db.setHostName(QString::fromStdString(c.host));
        db.setPort(static_cast<int>(c.port));
        db.setUserName(QString::fromStdString(c.user));
        db.setPassword(QString::fromStdString(c.password));
        db.setDatabaseName(QString::fromStdString(c.database));
        if (c.compress) db.setConnectOptions("CLIENT_COMPRESS");
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        r.baselineKb = ReadStatusKb("VmRSS:");
        for (int i = 0; i < repetitions; ++i) {
            QSqlQueryModel model;
            const auto start = Clock::now();
            model.setQuery(QSqlQuery(kViewQuery, db));
            while (model.canFetchMore()) model.fetchMore();
            r.openMs.push_back(MsSince(start));
            r.rows = model.rowCount();
        }
        r.peakKb = ReadStatusKb("VmHWM:");
        db.close();
    }
    QSqlDatabase::removeDatabase("bench");
    return r;
}
#endif

}  // namespace

// Returns the number after key on the first matching line; for "VmRSS:   12345 kB", stol skips the
// blanks and stops at " kB", giving 12345. It returns 0 when no line matches or the file cannot be
// read.
long ReadStatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    return 0;
}

BenchResult RunVariant(const std::string& variant, const BenchConnection& c, int repetitions, bool extras) {
    if (variant == "bare-view") return Bare(c, kViewQuery, repetitions);
    if (variant == "bare-table") return Bare(c, kTableQuery, repetitions);
    if (variant == "query") return DataSet(c, false, repetitions, extras);
    if (variant == "table") return DataSet(c, true, repetitions, extras);
#ifdef VELMORA_BENCH_QT_SQL
    if (variant == "qt") return QtModel(c, repetitions);
#endif
    // Any other name throws, including "qt" in a build without VELMORA_BENCH_QT_SQL.
    throw std::runtime_error("unknown variant " + variant);
}
