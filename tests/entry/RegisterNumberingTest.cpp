/*
 * Tests the numbering and storage calls directly, on a database with schema and no demo rows.
 * ProposedRegisterNumber gives the year's highest number plus one, counting deleted entries.
 * SaveNewEntry(db, record, year, proposed, flag, user) keeps a number that differs from proposed,
 * and otherwise takes the number afresh while holding the year's row in iktatoev. It writes a log
 * row only when flag is true and, on success, writes the id and number back into the record.
 * LoadEntry and UpdateEntry read and change a saved row, and each test checks tables and record
 * after every call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CodePage.h"
#include "EntryStore.h"
#include "RegisterNumbering.h"
#include "ScopedTestDatabase.h"
#include "TDateTime.h"
#include "TestServer.h"

namespace {

class RegisterNumberingTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<ScopedTestDatabase>(
            "f2num", TestDatabaseOptions{.schema = true, .connection = TestConnection::Shared});
    }

    // Splits the query output into lines and drops empty ones.
    std::vector<std::string> Lines(const std::string& sql) {
        std::istringstream in(QuerySqlText(db_->Name(), sql));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    std::string Scalar(const std::string& sql) {
        auto lines = Lines(sql);
        // No rows gives an empty string.
        return lines.empty() ? std::string() : lines.front();
    }
    static EntryRecord NewEntry(int year, int proposed) {
        EntryRecord r;
        r.Iktatoszam = proposed;
        r.Alszam = 1;
        r.Irany = 1;
        // A fixed day of the year; the saved row reads back as year-05-06.
        r.Datum = EncodeDate(year, 5, 6);
        r.Statusz = 1;
        r.Felhasznalo = "teszt";
        return r;
    }

    std::unique_ptr<ScopedTestDatabase> db_;
};

TEST_F(RegisterNumberingTest, ProposedNumberCountsDeletedEntriesOfTheYearOnly) {
    EXPECT_EQ(ProposedRegisterNumber(db_->Db(), 2026), 1) << "first entry of an empty year";
    RunSqlText(db_->Name(),
               "INSERT INTO iktato (iktato, iktatoszam, alszam, datum, torolve) VALUES "
               "(1, 1, 1, '2026-01-01', 'N'), (2, 6, 1, '2026-03-01', 'N'), (3, 7, 2, '2026-12-31', 'I'),"
               "(4, 40, 1, '2025-12-31', 'N'), (5, 90, 1, '2027-01-01', 'N');");
    // 2026 holds 1, 6 and the deleted 7, giving 8; 2025 holds 40, giving 41; 2024 holds none,
    // giving 1.
    EXPECT_EQ(ProposedRegisterNumber(db_->Db(), 2026), 8) << "deleted 7 counts, other years do not";
    EXPECT_EQ(ProposedRegisterNumber(db_->Db(), 2025), 41);
    EXPECT_EQ(ProposedRegisterNumber(db_->Db(), 2024), 1);
}

// The year starts on 1 January: the year's highest number dated that day
// counts, one dated 31 December before it does not (and does for its own
// year). Both the proposal and the first save read the year this way.
TEST_F(RegisterNumberingTest, YearBoundaryDaysCountForTheirOwnYear) {
    struct Case {
        const char* entries;  // iktatoszam:datum of the existing entries
        int year;
        int next;
    } cases[] = {
        {"(1, 5, 1, '2026-01-01'), (2, 3, 1, '2026-01-01')", 2026, 6},
        {"(1, 40, 1, '2025-12-31'), (2, 90, 1, '2027-01-01')", 2026, 1},
        {"(1, 40, 1, '2025-12-31'), (2, 90, 1, '2026-01-01')", 2025, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // Both tables emptied, so each case starts from only its own rows.
        RunSqlText(db_->Name(),
                   "DELETE FROM iktato; DELETE FROM iktnaplo;"
                   "INSERT INTO iktato (iktato, iktatoszam, alszam, datum) VALUES " +
                       std::string(c.entries) + ";");
        EXPECT_EQ(ProposedRegisterNumber(db_->Db(), c.year), c.next);
        // Proposed as 1 when the editor opened: the save takes the number afresh.
        EntryRecord r = NewEntry(c.year, 1);
        const FirstSaveResult saved = SaveNewEntry(db_->Db(), r, c.year, 1, false, "x");
        EXPECT_EQ(saved.Number, c.next);
    }
}

// Another workstation holds the year's counter row (stuck, or a transaction
// left open): the save gives up after a few short waits with a message, the
// typed values stay with the caller and the connection keeps its own wait.
TEST_F(RegisterNumberingTest, HeldCounterRowGivesUpWithinTheBound) {
    TmySQLDatabase other("other");
    ConfigureForTestServer(other, db_->Name());
    other.Open();
    // Locks the 2026 counter row inside an open transaction; the lock lasts until the Rollback
    // below.
    other.StartTransaction();
    other.ExecuteSql("INSERT IGNORE INTO iktatoev (ev) VALUES (2026);");
    other.ExecuteSql("SELECT ev FROM iktatoev WHERE ev = 2026 FOR UPDATE;");
    // Read before the save, to check that the save restores the session's wait setting.
    const std::string waitBefore = db_->Db().ScalarTextOr("SELECT @@SESSION.innodb_lock_wait_timeout;", "");

    EntryRecord r = NewEntry(2026, 1);
    r.Targy = Utf8ToCp1250("Žiarovky, šťavnaté ąś");
    const auto start = std::chrono::steady_clock::now();
    std::string message;
    try {
        // Expected to throw; if it returns, message stays empty and the check below fails.
        SaveNewEntry(db_->Db(), r, 2026, 1, true, "x");
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(message, RegisterCounterBusyMessage());
    EXPECT_LT(waited, std::chrono::seconds(15)) << "a few short waits, not the server's 50 s each";
    EXPECT_GE(waited, std::chrono::seconds(2)) << "it did wait for the row";
    // A failed save leaves id, number and subject as the caller set them.
    EXPECT_EQ(r.Iktato, 0);
    EXPECT_EQ(r.Iktatoszam, 1);
    EXPECT_EQ(r.Targy, Utf8ToCp1250("Žiarovky, šťavnaté ąś"));
    EXPECT_FALSE(db_->Db().InTransaction());
    EXPECT_EQ(db_->Db().ScalarTextOr("SELECT @@SESSION.innodb_lock_wait_timeout;", ""), waitBefore);

    // Once the other workstation lets go, the same values save.
    other.Rollback();
    EXPECT_EQ(SaveNewEntry(db_->Db(), r, 2026, 1, true, "x").Number, 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktato"), "1");
}

TEST_F(RegisterNumberingTest, FirstSaveTakesNumberAndIdAgainAndLogsOnce) {
    // Proposed on an empty year, so 1.
    EntryRecord r = NewEntry(2026, ProposedRegisterNumber(db_->Db(), 2026));
    ASSERT_EQ(r.Iktatoszam, 1);
    // Another workstation registered two entries while this editor was open.
    RunSqlText(db_->Name(),
               "INSERT INTO iktato (iktato, iktatoszam, alszam, datum) VALUES (10, 1, 1, '2026-02-01'),"
               "(11, 2, 1, '2026-02-02');");
    FirstSaveResult saved = SaveNewEntry(db_->Db(), r, 2026, 1, true, "Kiss Anna");
    // The two foreign rows take ids 10 and 11 and numbers 1 and 2, so this save gets id 12 and
    // number 3.
    EXPECT_EQ(saved.Id, 12);
    EXPECT_EQ(saved.Number, 3);
    EXPECT_TRUE(saved.NumberChanged);
    EXPECT_EQ(r.Iktato, 12);
    EXPECT_EQ(r.Iktatoszam, 3);
    EXPECT_EQ(Scalar("SELECT CONCAT(iktatoszam, '/', alszam, '/', datum) FROM iktato WHERE iktato = 12"),
              "3/1/2026-05-06");
    EXPECT_EQ(Lines("SELECT CONCAT(iktato, ':', felhasznalo) FROM iktnaplo"), std::vector<std::string>{"12:Kiss Anna"});
}

TEST_F(RegisterNumberingTest, HandTypedNumberIsKeptAndNoLogWithoutOk) {
    EntryRecord typed = NewEntry(2026, 500);
    // 500 differs from the proposed 1, so it is hand typed and kept; the false flag writes no log
    // row.
    FirstSaveResult saved = SaveNewEntry(db_->Db(), typed, 2026, 1, false, "x");
    EXPECT_EQ(saved.Number, 500);
    EXPECT_FALSE(saved.NumberChanged);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktnaplo"), "0") << "an intermediate save writes no log row";

    EntryRecord proposed = NewEntry(2026, 501);
    // Equal to proposed, so the number is taken afresh: MAX 500 plus one is still 501.
    saved = SaveNewEntry(db_->Db(), proposed, 2026, 501, true, "x");
    EXPECT_EQ(saved.Number, 501);
    EXPECT_FALSE(saved.NumberChanged) << "the proposed number was still free";
    EXPECT_EQ(saved.Id, 2);
}

TEST_F(RegisterNumberingTest, RefusedInsertLeavesRecordAndTablesUntouched) {
    EntryRecord r = NewEntry(2026, 1);
    r.Penznem = "TOOLONG";  // strict mode refuses more than three characters
    // Set on the same session the save uses, so the too-long currency makes the insert fail.
    db_->Db().ExecuteSql("SET SESSION sql_mode = 'STRICT_ALL_TABLES'");
    EXPECT_ANY_THROW(SaveNewEntry(db_->Db(), r, 2026, 1, true, "x"));
    EXPECT_EQ(r.Iktato, 0);
    EXPECT_EQ(r.Iktatoszam, 1);
    // No transaction is left open after the failure.
    EXPECT_FALSE(db_->Db().InTransaction());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktato"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktnaplo"), "0");
}

TEST_F(RegisterNumberingTest, UpdateAndLoadKeepAwkwardTexts) {
    EntryRecord r = NewEntry(2026, 1);
    r.Targy = "it's a \"quote\" and a back\\slash";
    r.Megjegyzes = "line one\r\nline two\n";
    r.Szamlaertek = 1234567.891;
    SaveNewEntry(db_->Db(), r, 2026, 1, true, "x");
    EntryRecord loaded = LoadEntry(db_->Db(), r.Iktato);
    EXPECT_EQ(loaded.Targy, r.Targy);
    EXPECT_EQ(loaded.Megjegyzes, r.Megjegyzes);
    EXPECT_DOUBLE_EQ(loaded.Szamlaertek, r.Szamlaertek);
    // No performance date was set, so it loads as empty.
    EXPECT_FALSE(loaded.DatTelj.has_value());

    const EntryRecord asLoaded = loaded;
    loaded.Szamlaszam = "A'B\\C";
    loaded.Iktatoszam = 77;
    // Flag true adds a log row, so with the first save's row there are two.
    UpdateEntry(db_->Db(), asLoaded, loaded, true, "y");
    EntryRecord again = LoadEntry(db_->Db(), r.Iktato);
    EXPECT_EQ(again.Szamlaszam, "A'B\\C");
    EXPECT_EQ(again.Iktatoszam, 77);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktnaplo"), "2");
    // A missing id throws.
    EXPECT_ANY_THROW(LoadEntry(db_->Db(), 999));
}

// Several workstations registering in the same year at the same moment, each
// on its own connection: every entry is saved, numbers and ids are distinct
// and without gaps, and each has exactly one log row.
TEST_F(RegisterNumberingTest, ConcurrentWorkstationsGetDistinctNumbersWithoutGaps) {
    constexpr int kWorkstations = 6;
    constexpr int kEntriesEach = 15;
    // Dated 2025, so 2026 numbering still starts at 1, while ids continue from 2.
    RunSqlText(db_->Name(), "INSERT INTO iktato (iktato, iktatoszam, alszam, datum) VALUES (1, 3, 1, '2025-06-01');");
    std::vector<std::unique_ptr<TmySQLDatabase>> connections;
    for (int i = 0; i < kWorkstations; ++i) {
        connections.push_back(std::make_unique<TmySQLDatabase>("ws" + std::to_string(i)));
        ConfigureForTestServer(*connections.back(), db_->Name());
        connections.back()->Open();
    }
    // One slot per thread, written only by that thread and read after the join.
    std::vector<std::string> failures(kWorkstations);
    std::vector<std::thread> threads;
    for (int i = 0; i < kWorkstations; ++i) {
        threads.emplace_back([&, i] {
            try {
                TmySQLDatabase& db = *connections[i];
                for (int n = 0; n < kEntriesEach; ++n) {
                    // Every editor proposes what it sees when it opens.
                    const int proposed = ProposedRegisterNumber(db, 2026);
                    EntryRecord r = NewEntry(2026, proposed);
                    // Each save passes the proposal it read, so every number is taken afresh.
                    SaveNewEntry(db, r, 2026, proposed, true, "ws" + std::to_string(i));
                }
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (const std::string& f : failures) EXPECT_EQ(f, "");
    // Closes the worker connections before the checks read through db_.
    connections.clear();

    constexpr int kTotal = kWorkstations * kEntriesEach;
    // 90 saves numbered 1 to 90 with no repeat: distinct and without gaps.
    EXPECT_EQ(Scalar("SELECT CONCAT(COUNT(*), '/', COUNT(DISTINCT iktatoszam), '/', MIN(iktatoszam), '/', "
                     "MAX(iktatoszam)) FROM iktato WHERE datum >= '2026-01-01'"),
              std::to_string(kTotal) + "/" + std::to_string(kTotal) + "/1/" + std::to_string(kTotal));
    // Ids 2 to 91 after the 2025 row, so 91 rows with maximum 91.
    EXPECT_EQ(Scalar("SELECT CONCAT(COUNT(*), '/', MAX(iktato)) FROM iktato"),
              std::to_string(kTotal + 1) + "/" + std::to_string(kTotal + 1));
    EXPECT_EQ(Scalar("SELECT CONCAT(COUNT(*), '/', COUNT(DISTINCT iktato)) FROM iktnaplo"),
              std::to_string(kTotal) + "/" + std::to_string(kTotal));
}

}  // namespace
