// The one-call operations of a connection: ExecuteSql, the scalar reads,
// ListTables, transactions, and what a server error looks like.
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "ConnectionTestSupport.h"
#include "EDatabaseError.h"
#include "EmySQLDatabaseError.h"

namespace {

// Members are destroyed in reverse order of declaration, so db goes before the scoped database it
// points at. SetUp fills sorok with one complete row (1), one all-NULL row (2) and one row of zero
// dates (3); the scalar and date tests depend on exactly these three.
class ConnectionStatements : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigureForScripts(db, database.Name());
        db.SetConnectionCharacterSet("latin2");
        db.SetConnectionCollation("latin2_hungarian_ci");
        // No Open comes first: the three statements go out in one request, so the fixture also
        // relies on several statements per call being accepted.
        db.ExecuteSql(  // connects implicitly
            "CREATE TABLE ures (id INT NOT NULL PRIMARY KEY);"
            "CREATE TABLE sorok (id INT NOT NULL PRIMARY KEY, nev VARCHAR(20) UNIQUE, datum DATE, ido DATETIME);"
            "INSERT INTO sorok VALUES (1, 'egy', '2024-03-05', '2024-03-05 10:20:30'), (2, NULL, NULL, NULL),"
            "(3, 'harom', '0000-00-00', '0000-00-00 00:00:00')");
    }

    ScopedTestDatabase database{"conn_stmt", kNoConnection};
    TmySQLDatabase db;
};

TEST_F(ConnectionStatements, ScalarFoundAndDefaultRules) {
    struct Case {
        const char* sql;
        int column;
        bool found;
        std::string text;
    };
    // Each case gives the SQL, the column read, whether a value counts as found, and the text
    // expected; a NULL is found and reads as "", while no row, no column, a negative column or no
    // result set is not found.
    const Case cases[] = {
        {"SELECT nev FROM sorok WHERE id = 1", 0, true, "egy"},
        {"SELECT nev FROM sorok WHERE id = 2", 0, true, ""},    // NULL counts as found
        {"SELECT nev FROM sorok WHERE id = 99", 0, false, ""},  // no row
        {"SELECT MAX(id) FROM ures", 0, true, ""},              // one row holding NULL
        {"SELECT id, nev FROM sorok WHERE id = 1", 1, true, "egy"},
        {"SELECT id, nev FROM sorok WHERE id = 1", 2, false, ""},  // no such column
        {"SELECT id FROM sorok WHERE id = 1", -1, false, ""},
        {"UPDATE sorok SET id = id WHERE id = 1", 0, false, ""},  // no result set
        {"SELECT 'elso'; SELECT 'masodik'", 0, true, "elso"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Starting found at the opposite of the expected value proves ScalarText writes it in both
        // the found and the not-found case.
        bool found = !c.found;
        EXPECT_EQ(db.ScalarText(c.sql, found, c.column), c.text);
        EXPECT_EQ(found, c.found);
        // ScalarTextOr returns its default only when nothing is found, so the NULL rows give ""
        // rather than "alap".
        EXPECT_EQ(db.ScalarTextOr(c.sql, "alap", c.column), c.found ? c.text : "alap");
    }
    // MAX over an empty table is one row holding NULL, which is found and reads as 0; the plain
    // SELECT on ures has no row, so the default 5 comes back.
    EXPECT_EQ(db.ScalarIntOr("SELECT MAX(id) FROM ures", 5), 0);
    EXPECT_EQ(db.ScalarIntOr("SELECT id FROM ures", 5), 5);
    // Column 1 holds 'egy', which has no leading digits and so converts to 0 by the integer rule,
    // not to the default.
    EXPECT_EQ(db.ScalarIntOr("SELECT id, nev FROM sorok WHERE id = 1", 5, 1), 0) << "text reads as 0";
    EXPECT_EQ(db.ScalarIntOr("SELECT COUNT(*) FROM sorok", 5), 3);
}

// The rule skips leading spaces, takes one optional sign, then digits up to the first non-digit,
// and clamps to the int range: "3.99" stops at the point giving 3, "12abc" gives 12, and
// 99999999999 is above 2147483647 so it becomes INT_MAX.
TEST_F(ConnectionStatements, IntegerRule) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", 0},
        {"42", 42},
        {"  -17", -17},
        {"+8", 8},
        {"12abc", 12},
        {"abc", 0},
        {"3.99", 3},
        {"-", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(TmySQLDatabase::TextToInt(c.text), c.value) << c.text;
    // The same rule applies to text returned by the server: "  -17 apples" reads as -17.
    EXPECT_EQ(db.ScalarIntOr("SELECT '  -17 apples'", 5), -17);
}

TEST_F(ConnectionStatements, DateTimeRule) {
    const TDateTime day = EncodeDate(2024, 3, 5);
    const TDateTime time = EncodeTime(10, 20, 30);
    struct Case {
        std::string text;
        bool ok;
        TDateTime value;
    };
    // A zero date or an empty text succeeds with 0; a zero month zeroes only the date part, so
    // "2024-00-05 10:20:30" keeps its time; an impossible day or hour fails.
    const Case cases[] = {
        {"2024-03-05", true, day},
        {"2024-03-05 10:20:30", true, day + time},
        {"10:20:30", true, time},
        {"0000-00-00", true, 0},
        {"0000-00-00 00:00:00", true, 0},
        {"2024-00-05 10:20:30", true, time},  // a zero part zeroes the date only
        {"", true, 0},
        {"2024-02-30", false, 0},  // no such day
        {"25:00:00", false, 0},
    };
    for (const Case& c : cases) {
        // value starts at -1 but is checked only when the conversion succeeds, so what a failed
        // conversion leaves in it is not tested.
        TDateTime value = -1;
        EXPECT_EQ(TmySQLDatabase::TextToDateTime(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }

    // Arguments after the SQL are the column index and then the default, here -1.
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT datum FROM sorok WHERE id = 1", 0, -1), day);
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT id, ido FROM sorok WHERE id = 1", 1, -1), day + time);
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT datum FROM sorok WHERE id = 3", 0, -1), 0);
    // A NULL reads as 0 while a missing row (id 99) or an unreadable text gives the default -1.
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT datum FROM sorok WHERE id = 2", 0, -1), 0) << "NULL gives 0";
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT datum FROM sorok WHERE id = 99", 0, -1), -1);
    EXPECT_DOUBLE_EQ(db.ScalarDateTimeOr("SELECT '2024-02-30'", 0, -1), -1) << "unreadable: default";
    bool found = false;
    const TDateTime today = db.ScalarDateTime("SELECT CURDATE();", found);
    EXPECT_TRUE(found);
    EXPECT_GT(today, EncodeDate(2020, 1, 1));
}

// ExecuteSql runs every statement and returns the affected count of the last one only: the first
// DELETE removes row 1, the second removes rows 2 and 3, so the result is 2, not 3.
TEST_F(ConnectionStatements, ExecuteSqlRunsEveryStatementAndReturnsTheLastCount) {
    EXPECT_EQ(db.ExecuteSql("DELETE FROM sorok WHERE id = 1; DELETE FROM sorok WHERE id > 1"), 2);
    EXPECT_EQ(db.ScalarIntOr("SELECT COUNT(*) FROM sorok", -1), 0);
    // A leading SELECT does not stop the INSERT after it, whose three rows become the return
    // value.
    EXPECT_EQ(db.ExecuteSql("SELECT 1; INSERT INTO ures VALUES (1), (2), (3)"), 3);
}

TEST_F(ConnectionStatements, ServerErrorsKeepTheConnectionUsable) {
    // The thread id taken before the errors must be unchanged at the end, proving no error made
    // the layer reconnect.
    const unsigned long thread = db.Engine()->ThreadId();
    struct Case {
        const char* sql;
        unsigned number;
        ServerErrorKind kind;
    };
    const Case cases[] = {
        {"SELECT * FROM nincs_ilyen", 1146, ServerErrorKind::Other},
        {"INSERT INTO sorok (id, nev) VALUES (1, 'x')", 1062, ServerErrorKind::DuplicateKey},
        {"SELCT 1", 1064, ServerErrorKind::Other},
        // The first statement runs, the second fails, nothing is left unread.
        {"SELECT 1; SELECT * FROM nincs_ilyen; SELECT 3", 1146, ServerErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db.ExecuteSql(c.sql);
            ADD_FAILURE() << "no error";
        } catch (const EmySQLDatabaseError& e) {
            // A server error reads "MySQL Error Code: (n)" plus CR LF and then the engine's last
            // error text; ErrorCode is 1001 for every case while ServerErrorNumber carries n, and
            // only 1062 is classed as DuplicateKey.
            const std::string prefix = "MySQL Error Code: (" + std::to_string(c.number) + ")\r\n";
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
            EXPECT_EQ(message.substr(prefix.size()), db.Engine()->LastErrorText());
            EXPECT_FALSE(db.Engine()->LastErrorText().empty());
            EXPECT_EQ(e.ServerErrorNumber(), c.number);
            EXPECT_EQ(e.ErrorCode(), 1001);
            EXPECT_EQ(e.Kind(), c.kind);
        }
        bool found = false;
        // A plain query after each failure must still answer, so the failed request left nothing
        // pending on the connection.
        EXPECT_EQ(db.ScalarText("SELECT 'tovabb'", found), "tovabb");
    }
    EXPECT_EQ(db.Engine()->ThreadId(), thread) << "same connection throughout";
}

TEST_F(ConnectionStatements, ResultsLeftUnreadDoNotDesynchroniseTheConnection) {
    TmySQLEngine& engine = *db.Engine();
    // Only the first of three result sets taken.
    engine.Execute("SELECT 1; SELECT 2; SELECT 3");
    { TmySQLResult first = engine.StoreResult(); }
    EXPECT_EQ(db.ScalarIntOr("SELECT 4", 0), 4);

    // No result taken at all.
    engine.Execute("SELECT id FROM sorok");
    EXPECT_EQ(db.ScalarIntOr("SELECT 5", 0), 5);

    // A streamed result dropped after its first row.
    engine.Execute("SELECT id FROM sorok ORDER BY id");
    {
        // UseResult streams rows from the server; dropping it after one row leaves rows 2 and 3
        // unread, which the next request must get past.
        TmySQLResult streamed = engine.UseResult();
        ASSERT_TRUE(streamed.Streaming());
        MYSQL_ROW row = streamed.FetchRow();
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row[0], "1");
    }
    EXPECT_EQ(db.ScalarIntOr("SELECT 6", 0), 6);

    // Stepping through every statement of a request by hand.
    engine.Execute("SELECT 'a'; DELETE FROM ures; SELECT 'b', 'c'");
    std::vector<unsigned> columns;
    // do-while because the first result is ready before any NextResult call; the DELETE yields no
    // result set, an empty result that tests false and is recorded as 0 columns, giving {1, 0, 2}.
    do {
        TmySQLResult result = engine.StoreResult();
        columns.push_back(result ? result.FieldCount() : 0);
    } while (engine.NextResult());
    EXPECT_EQ(columns, (std::vector<unsigned>{1, 0, 2}));
    EXPECT_EQ(db.ScalarIntOr("SELECT 7", 0), 7);
}

TEST_F(ConnectionStatements, InsertIdAndAffectedRows) {
    db.ExecuteSql("CREATE TABLE auto (id INT AUTO_INCREMENT PRIMARY KEY, x INT)");
    TmySQLEngine& engine = *db.Engine();
    engine.Execute("INSERT INTO auto (x) VALUES (1), (2)");
    EXPECT_EQ(engine.AffectedRows(), 2);
    // A multi-row INSERT reports the id of its first row: ids 1 and 2 are generated and InsertId
    // is 1; the next single row gets 3.
    EXPECT_EQ(engine.InsertId(), 1u);
    engine.Execute("INSERT INTO auto (x) VALUES (3)");
    EXPECT_EQ(engine.InsertId(), 3u);
    engine.Execute("UPDATE auto SET x = x WHERE id = 1");
    EXPECT_EQ(engine.AffectedRows(), 0) << "unchanged rows are not counted without coFoundRows";
}

// Conditions raised by the engine itself use the DBI form, with an empty extra text (the space
// before CR LF) and the code's message; ServerErrorNumber stays 0 and ErrorCode holds the code.
TEST_F(ConnectionStatements, EngineConditionsUseTheDbiForm) {
    TmySQLEngine& engine = *db.Engine();
    try {
        engine.RaiseError(10024);
    } catch (const EmySQLDatabaseError& e) {
        EXPECT_STREQ(e.what(), "DBI Error Code: (10024)\r\n \r\nTable does not exist.");
        EXPECT_EQ(e.ServerErrorNumber(), 0u);
        EXPECT_EQ(e.ErrorCode(), 10024);
    }
    try {
        engine.RaiseError(4242, "belso");
    } catch (const EmySQLDatabaseError& e) {
        // The extra text goes between the code line and the message; 4242 has no known message, so
        // "Unknown error" is used.
        EXPECT_STREQ(e.what(), "DBI Error Code: (4242)\r\nbelso \r\nUnknown error");
    }
    EXPECT_THROW(db.ExecuteSql(""), EmySQLDatabaseError);  // "Query string is empty."
    // An empty request is refused with an exception and the engine records 11886 as its last error
    // code, yet the connection stays usable.
    EXPECT_EQ(engine.LastErrorCode(), 11886);
    EXPECT_EQ(db.ScalarIntOr("SELECT 7", 0), 7);
}

TEST_F(ConnectionStatements, ListTablesWithAndWithoutViews) {
    db.ExecuteSql("CREATE VIEW v_sorok AS SELECT id FROM sorok");
    std::vector<std::string> list{"regi"};
    // ListTables replaces the list's contents ("regi" disappears); the last argument adds views,
    // and the pattern follows LIKE wildcards, so "s%" keeps only sorok.
    db.ListTables("", list, false);
    EXPECT_EQ(list, (std::vector<std::string>{"sorok", "ures"}));
    db.ListTables("", list, true);
    EXPECT_EQ(list, (std::vector<std::string>{"sorok", "ures", "v_sorok"}));
    db.ListTables("s%", list, false);
    EXPECT_EQ(list, (std::vector<std::string>{"sorok"}));
}

TEST_F(ConnectionStatements, Transactions) {
    EnableGeneralLog();
    // InnoDB supports transactions, so the ROLLBACK can actually undo the insert of 10.
    db.ExecuteSql("ALTER TABLE ures ENGINE = InnoDB");
    db.StartTransaction();
    db.StartTransaction();  // already open: nothing is sent
    EXPECT_TRUE(db.InTransaction());
    db.ExecuteSql("INSERT INTO ures VALUES (10)");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(db.ScalarIntOr("SELECT COUNT(*) FROM ures", -1), 0);
    db.StartTransaction();
    db.ExecuteSql("INSERT INTO ures VALUES (11)");
    db.Commit();
    EXPECT_EQ(db.ScalarIntOr("SELECT COUNT(*) FROM ures", -1), 1);

    // The general log of this session confirms only two START TRANSACTION statements went out for
    // three calls.
    const std::vector<std::string> log = LoggedStatements(db.Engine()->ThreadId());
    EXPECT_EQ(std::count(log.begin(), log.end(), "START TRANSACTION"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ROLLBACK"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "COMMIT"), 1);

    db.Close();
    // Unlike ExecuteSql in SetUp, StartTransaction on a closed database raises instead of
    // connecting.
    try {
        db.StartTransaction();
        FAIL() << "started a transaction on a closed database";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on a closed database");
    }
}

TEST_F(ConnectionStatements, MultiThreadedSerialisesRequests) {
    // With SetMultiThreaded on, two threads share one connection; each asks the server to echo its
    // own numbers (1000–1199 and 5000–5199), so an answer delivered to the wrong thread shows up
    // as a mismatch counted in wrong.
    db.SetMultiThreaded(true);
    std::atomic<int> wrong{0};
    auto worker = [&](int base) {
        for (int i = 0; i < 200; ++i) {
            const int expected = base + i;
            if (db.ScalarIntOr("SELECT " + std::to_string(expected), -1) != expected) ++wrong;
        }
    };
    std::thread a(worker, 1000), b(worker, 5000);
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
