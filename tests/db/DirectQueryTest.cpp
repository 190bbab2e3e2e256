// The direct query: a stored result read as text, its refusals and messages.
#include <gtest/gtest.h>

#include <memory>

#include "CodeTable.h"
#include "ConnectionTestSupport.h"
#include "EmySQLDatabaseError.h"
#include "EmySQLDirectQueryException.h"
#include "TmySQLDirectQuery.h"

namespace {

// Gives each test a throwaway database with no connection of its own, plus a latin2 connection
// opened in SetUp. That connection holds table nevek with three rows, one with a NULL name, and
// has a direct query attached to it.
class DirectQuery : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigureForScripts(db, database.Name());
        db.SetConnectionCharacterSet("latin2");
        db.SetConnectionCollation("latin2_hungarian_ci");
        db.Open();
        // The CREATE and the INSERT go in one call, which relies on the multi statements that
        // ConfigureForScripts switches on.
        db.ExecuteSql(
            "CREATE TABLE nevek (id INT PRIMARY KEY, nev VARCHAR(20));"
            "INSERT INTO nevek VALUES (1, 'Anna'), (2, NULL), (3, 'Zoltan')");
        query.SetDatabase(&db);
    }

    // Returns the message of the given exception type, or "(no error)" when the action throws
    // nothing. Exceptions of other types pass through.
    template <typename Exception>
    std::string MessageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& e) {
            return e.what();
        }
        return "(no error)";
    }

    // Members are destroyed in reverse order, so the query goes first, then the connection, and
    // the test database is dropped last.
    ScopedTestDatabase database{"direct", kNoConnection};
    TmySQLDatabase db;
    TmySQLDirectQuery query{"QryDirect"};
};

TEST_F(DirectQuery, ReadsEveryRowAsText) {
    query.SetSQL("SELECT nev, id FROM nevek ORDER BY id");
    query.Open();
    std::vector<std::string> names;
    while (!query.Eof()) {
        // A NULL value reads as empty text, hence "/2" for row 2.
        names.push_back(query.FieldText(0) + "/" + query.FieldText(1));
        query.Next();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Anna/1", "/2", "Zoltan/3"}));
    query.Next();  // past the end stays at Eof
    EXPECT_TRUE(query.Eof());

    // Opening an open query keeps its result; a new text closes it.
    query.Open();
    EXPECT_TRUE(query.Eof());
    query.SetSQL("SELECT COUNT(*) FROM nevek");
    EXPECT_FALSE(query.Active());
    query.Open();
    EXPECT_EQ(query.FieldText(0), "3");
    // Other statements may run on the connection while the query holds its rows.
    EXPECT_EQ(db.ExecuteSql("DELETE FROM nevek"), 3);
    EXPECT_EQ(query.FieldText(0), "3");
    query.Close();
    // Closing a closed query is allowed.
    query.Close();
}

TEST_F(DirectQuery, Refusals) {
    TmySQLDirectQuery unattached("QryDirect");
    unattached.SetSQL("SELECT 1");
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { unattached.Open(); }),
              "(QryDirect) property Database is not set!");

    // Text made only of whitespace counts as having no SQL.
    query.SetSQL("  \r\n \t ");
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { query.Open(); }), "No SQL statement available(QryDirect)");

    // Before Open, each reading call refuses with the component name in parentheses.
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { (void)query.Eof(); }),
              "Cannot perform this operation on a closed dataset(QryDirect)");
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { query.Next(); }),
              "Cannot perform this operation on a closed dataset(QryDirect)");
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { (void)query.FieldText(0); }),
              "Cannot perform this operation on a closed dataset(QryDirect)");

    query.SetSQL("SELECT nev FROM nevek WHERE id > 100");
    query.Open();
    EXPECT_TRUE(query.Eof());
    // On an empty result, Eof is true at once, and FieldText refuses with a message that carries
    // no component name.
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { (void)query.FieldText(0); }),
              "Cannot perform this operation on an empty dataset");
    query.Close();

    query.SetSQL("SELECT nev FROM nevek");
    query.Open();
    // With one column, both 1 and -1 are out of range.
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { (void)query.FieldText(1); }), "Field index out of range");
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { (void)query.FieldText(-1); }), "Field index out of range");
}

TEST_F(DirectQuery, StatementsWithoutRowsAndServerErrors) {
    query.SetSQL("UPDATE nevek SET nev = 'X' WHERE id = 1");
    // The statement still runs, as the later check of row 1 shows, but the query reports the
    // missing result set and stays closed.
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { query.Open(); }),
              "(QryDirect) SQL query executed successfully but it did not return resultset");
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(db.ScalarTextOr("SELECT nev FROM nevek WHERE id = 1", ""), "X") << "the statement ran";

    query.SetSQL("SELECT * FROM nincs");
    try {
        query.Open();
        FAIL() << "no error";
    } catch (const EmySQLDatabaseError& e) {
        // Server errors arrive as EmySQLDatabaseError carrying the server's number and text, not
        // as the direct query's own exception. The query stays inactive and can be reused with new
        // SQL.
        EXPECT_EQ(std::string(e.what()), "MySQL Error(1146): Table '" + database.Name() + ".nincs' doesn't exist");
        EXPECT_EQ(e.ServerErrorNumber(), 1146u);
    }
    EXPECT_FALSE(query.Active());
    query.SetSQL("SELECT 'ujra'");
    query.Open();
    EXPECT_EQ(query.FieldText(0), "ujra");
}

TEST_F(DirectQuery, TextComesAsTheConnectionDeliversIt) {
    // s with caron: 0x9A in Windows-1250 (the program's text, converted once
    // on the way out), 0xB9 in latin2.
    const std::string latin2Text = "\xB9";
    // FieldText returns the raw latin2 byte, while ScalarTextOr converts it back, so the two reads
    // differ by exactly Iso88592ToCp1250.
    db.ExecuteSql("INSERT INTO nevek VALUES (9, '\x9A')");
    query.SetSQL("SELECT nev FROM nevek WHERE id = 9");
    query.Open();
    EXPECT_EQ(query.FieldText(0), latin2Text);
    EXPECT_EQ(db.ScalarTextOr("SELECT nev FROM nevek WHERE id = 9", ""), Iso88592ToCp1250(latin2Text));
}

TEST_F(DirectQuery, DatabaseLinkFollowsAssignmentAndDestruction) {
    auto owner = std::make_unique<TmySQLDatabase>();
    ConfigureForScripts(*owner, database.Name());
    TmySQLDirectQuery moved("Moved");
    moved.SetDatabase(owner.get());
    moved.SetSQL("SELECT 1");
    // A query on a closed database refuses to open rather than opening the database.
    EXPECT_EQ(MessageOf<EmySQLDirectQueryException>([&] { moved.Open(); }),
              "Cannot perform this operation on a closed database");
    owner->Open();
    moved.Open();
    owner->Close();
    EXPECT_FALSE(moved.Active()) << "closing the database releases its direct queries' results";
    owner->Open();
    moved.Open();
    // Destroying the database clears the query's link and closes it, and the query can then be
    // attached elsewhere.
    owner.reset();
    EXPECT_EQ(moved.Database(), nullptr);
    EXPECT_FALSE(moved.Active());

    moved.SetDatabase(&db);
    moved.Open();
    EXPECT_EQ(moved.FieldText(0), "1");
    // Detaching with nullptr closes the query as well.
    moved.SetDatabase(nullptr);
    EXPECT_FALSE(moved.Active());
}

}  // namespace
