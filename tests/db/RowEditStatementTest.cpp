// Row editing through the server: the generated INSERT, UPDATE and DELETE
// texts (read from the general log), the re-read and positioning after each,
// and the failures with the state they leave.
#include <gtest/gtest.h>

#include "DataSetTestSupport.h"
#include "EDatabaseError.h"
#include "EmySQLDatabaseError.h"
#include "TmySQLQuery.h"
#include "TmySQLTable.h"

namespace {

// Runs the action and returns the message of any std::exception it throws, or an empty string when
// it completes. A refusal therefore compares as text, and "" means nothing was raised. Exceptions
// of other types pass through.
std::string Error(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The table has an auto-increment key iktato, a unique szamlaszam for the duplicate-key cases, and
// a default 'N' on torolve. The server can supply that default only when an INSERT leaves the
// column out.
const char* kIktato =
    "CREATE TABLE iktato (iktato INT NOT NULL AUTO_INCREMENT PRIMARY KEY, iktatoszam INT NULL,"
    " targy VARCHAR(255) NULL, datum DATE NULL, filenev VARCHAR(128) NULL, szamlaertek DOUBLE NULL,"
    " torolve VARCHAR(1) NULL DEFAULT 'N', szamlaszam VARCHAR(50) NULL, UNIQUE KEY (szamlaszam));";

}  // namespace

class RowEditTest : public DataSetTest {
protected:
    void SetUp() override {
        DataSetTest::SetUp();
        Sql(kIktato);
        // Explicit ids 17 and 18 make the next auto-increment value 19. The rows must exist before
        // Open reads the table.
        Sql("INSERT INTO iktato (iktato, iktatoszam, targy, datum, szamlaszam) VALUES"
            " (17, 1, 'első', '2024-01-02', 'A-1'), (18, 2, 'második', '2024-01-03', 'A-2');");
        tbl_.SetDatabase(db_.get());
        tbl_.SetTableName("iktato");
        tbl_.Open();
    }
    TmySQLTable tbl_{"Tbl"};
};

TEST_F(RowEditTest, InsertNamesOnlyNonNullColumnsAndReadsBackTheNewId) {
    // Sent hands over only what was logged since its previous call, so each check below sees just
    // the statements of the step before it.
    StartRecording();
    tbl_.Insert();
    tbl_.Field("iktatoszam").SetAsInteger(3);
    tbl_.Field("targy").SetAsString("O'Hara");
    tbl_.Field("datum").SetAsDateTime(EncodeDate(2024, 5, 6));
    tbl_.Field("szamlaertek").SetAsFloat(1234.5);
    tbl_.Post();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // iktato, filenev, torolve and szamlaszam stay NULL and are left out, so the server supplies
    // the new id and torolve's default. The second statement is the re-read that finds the new
    // row.
    EXPECT_EQ(sent[0],
              "INSERT INTO `iktato` (`iktatoszam`, `targy`, `datum`, `szamlaertek`) VALUES "
              "(3, 'O\\'Hara', '2024-05-06', 1234.5)");
    EXPECT_EQ(sent[1], "Select * from `iktato` ORDER BY `iktato`");
    EXPECT_EQ(tbl_.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tbl_.Field("iktato").AsInteger(), 19);
    EXPECT_EQ(tbl_.Field("torolve").AsString(), "N");  // the server's default, read back
    EXPECT_EQ(tbl_.RowCount(), 3);

    // Every column NULL: nothing is sent, nothing raised, the last row current.
    tbl_.First();
    tbl_.Insert();
    tbl_.Post();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(tbl_.State(), TDataSetState::dsBrowse);
    // RowNumber counts from 1, so 3 is the last of the three rows, not the first row made current
    // before Insert.
    EXPECT_EQ(tbl_.RowNumber(), 3);
}

TEST_F(RowEditTest, UpdateSetsOnlyAssignedColumns) {
    ASSERT_TRUE(tbl_.Locate("iktato", Variant(17)));
    StartRecording();
    tbl_.Edit();
    tbl_.Field("filenev").SetAsString("0000017.pdf");
    tbl_.Post();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The WHERE uses only the primary key, and SET names only the assigned column.
    EXPECT_EQ(sent[0], "UPDATE `iktato` SET `filenev`='0000017.pdf' WHERE `iktato`=17");
    EXPECT_EQ(tbl_.Field("iktato").AsInteger(), 17);
    EXPECT_EQ(tbl_.Field("filenev").AsString(), "0000017.pdf");

    // NULL assignment, zero date, line breaks and an unchanged value.
    tbl_.Edit();
    tbl_.Field("filenev").Clear();
    tbl_.Field("datum").SetAsDateTime(0);
    tbl_.Field("targy").SetAsString("a\r\nb\t\"c\"\\");
    tbl_.Field("iktatoszam").SetAsInteger(1);
    tbl_.Post();
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The columns were assigned as filenev, datum, targy, iktatoszam but are sent in table column
    // order. The cleared field becomes NULL, the zero date becomes '0000-00-00', and CR, LF, tab,
    // double quote and backslash are each escaped.
    EXPECT_EQ(sent[0],
              "UPDATE `iktato` SET `iktatoszam`=1, `targy`='a\\r\\nb\\t\\\"c\\\"\\\\', "
              "`datum`='0000-00-00', `filenev`=NULL WHERE `iktato`=17");
    EXPECT_TRUE(tbl_.Field("filenev").IsNull());
    EXPECT_EQ(tbl_.Field("datum").AsDateTime(), 0.0);

    // Assigning the present value still sends it; no row changes, so no re-read.
    tbl_.Edit();
    tbl_.Field("iktatoszam").SetAsInteger(1);
    tbl_.Post();
    sent = Sent();
    EXPECT_EQ(sent, (std::vector<std::string>{"UPDATE `iktato` SET `iktatoszam`=1 WHERE `iktato`=17"}));
    EXPECT_EQ(tbl_.Field("iktatoszam").AsInteger(), 1);

    // Nothing assigned: nothing sent.
    tbl_.Edit();
    tbl_.Post();
    EXPECT_TRUE(Sent().empty());

    // Changing the key column finds the row again by its new value.
    tbl_.Edit();
    tbl_.Field("iktato").SetAsInteger(5);
    tbl_.Post();
    // Under the re-read's ORDER BY, key 5 sorts before 17 and 18, so the row is found again as row
    // 1.
    EXPECT_EQ(tbl_.RowNumber(), 1);
    EXPECT_EQ(tbl_.Field("iktato").AsInteger(), 5);
}

TEST_F(RowEditTest, DeleteKeepsRowNumberOrTakesTheLastRow) {
    Sql("INSERT INTO iktato (iktato) VALUES (19);");
    // Refresh brings in row 19, which was added by direct SQL, and Last makes it current.
    tbl_.Refresh();
    tbl_.Last();
    StartRecording();
    tbl_.Delete();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"DELETE FROM `iktato` WHERE `iktato`=19",
                                                "Select * from `iktato` ORDER BY `iktato`"}));
    // The deleted row was the last, so the new last row, 18, becomes current.
    EXPECT_EQ(tbl_.Field("iktato").AsInteger(), 18);
    tbl_.First();
    tbl_.Delete();
    // Deleting 17 keeps row number 1, which now holds 18.
    EXPECT_EQ(tbl_.Field("iktato").AsInteger(), 18);
    tbl_.Delete();
    EXPECT_EQ(tbl_.RowCount(), 0);
    EXPECT_TRUE(tbl_.Eof());
    // The third delete emptied the set, so a fourth is refused with this text.
    EXPECT_EQ(Error([&] { tbl_.Delete(); }), "Cannot perform this operation on an empty dataset");
}

TEST_F(RowEditTest, FailedPostKeepsStateAndTypedValues) {
    tbl_.Insert();
    // A-1 already belongs to row 17, so the unique key rejects this insert.
    tbl_.Field("szamlaszam").SetAsString("A-1");
    tbl_.Field("targy").SetAsString("harmadik");
    std::string message;
    unsigned number = 0;
    try {
        tbl_.Post();
    } catch (const EmySQLDatabaseError& e) {
        message = e.what();
        number = e.ServerErrorNumber();
    }
    // rfind at position 0 is a starts-with test: the message must open with the code followed by
    // CR LF.
    EXPECT_EQ(message.rfind("MySQL Error Code: (1062)\r\n", 0), 0u) << message;
    EXPECT_EQ(number, 1062u);
    // The failure leaves the insert open with every typed value, so correcting one field and
    // posting again succeeds.
    EXPECT_EQ(tbl_.State(), TDataSetState::dsInsert);
    EXPECT_EQ(tbl_.Field("targy").AsString(), "harmadik");
    tbl_.Field("szamlaszam").SetAsString("A-3");
    tbl_.Post();
    EXPECT_EQ(tbl_.Field("szamlaszam").AsString(), "A-3");
    EXPECT_EQ(tbl_.RowCount(), 3);

    tbl_.First();
    tbl_.Edit();
    // Giving row 17 row 18's A-2 fails the same way. The edit stays open with the rejected value
    // until Cancel brings back A-1.
    tbl_.Field("szamlaszam").SetAsString("A-2");
    EXPECT_NE(Error([&] { tbl_.Post(); }).find("(1062)"), std::string::npos);
    EXPECT_EQ(tbl_.State(), TDataSetState::dsEdit);
    EXPECT_EQ(tbl_.Field("szamlaszam").AsString(), "A-2");
    tbl_.Cancel();
    EXPECT_EQ(tbl_.Field("szamlaszam").AsString(), "A-1");
}

TEST_F(RowEditTest, RefusalsAndTheirTexts) {
    Sql("CREATE TABLE req (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, nev VARCHAR(10) NOT NULL,"
        " memo TEXT NULL, tiny TINYTEXT NULL);");
    TmySQLTable req("Req");
    req.SetDatabase(db_.get());
    req.SetTableName("req");
    req.Open();
    StartRecording();
    req.Insert();
    // nev is NOT NULL with no default, so the post is refused before anything is sent. The empty
    // log below shows this.
    EXPECT_EQ(Error([&] { req.Post(); }), "Field 'nev' must have a value");
    EXPECT_EQ(req.State(), TDataSetState::dsInsert);
    req.Field("nev").SetAsString("x");
    // 256 characters overrun the TINYTEXT column and give the same refusal as an oversized
    // literal.
    req.Field("tiny").SetAsString(std::string(256, 'a'));
    EXPECT_EQ(Error([&] { req.Post(); }), "Data size exceeds maximum blob field size");
    EXPECT_TRUE(Sent().empty());
    req.Cancel();

    // tbl_ is browsing, and its table name cannot change while it is open.
    EXPECT_EQ(Error([&] { tbl_.Field("targy").SetAsString("x"); }), "Dataset not in edit or insert mode");
    EXPECT_EQ(Error([&] { tbl_.SetTableName("other"); }), "Cannot perform this operation on an open dataset");

    TmySQLTable declared("Decl");
    declared.SetDatabase(db_.get());
    declared.SetTableName("iktato");
    // Fields are declared ahead of Open. The auto-increment field refuses assignment, so the
    // UPDATE carries targy only and lands on row 17, the row current after Open.
    declared.DeclareField("iktato", TFieldType::ftAutoInc, 0, false, true);
    declared.DeclareField("targy", TFieldType::ftString, 255);
    declared.Open();
    declared.Edit();
    EXPECT_EQ(Error([&] { declared.Field("iktato").SetAsInteger(1); }), "Field 'iktato' cannot be modified");
    declared.Field("targy").SetAsString("csak ez");
    declared.Post();
    EXPECT_EQ(Scalar("SELECT targy FROM iktato WHERE iktato=17"), "csak ez");
    tbl_.Close();
    // ReadOnly is set while the dataset is closed; after reopening, every modifying call raises.
    // The loop calls each one through a pointer to member.
    tbl_.SetReadOnly(true);
    tbl_.Open();
    for (auto action : {&TmySQLDataSet::Edit, &TmySQLDataSet::Insert, &TmySQLDataSet::Delete})
        EXPECT_EQ(Error([&] { (tbl_.*action)(); }), "Cannot modify a read-only dataset");

    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetSQL("SELECT * FROM iktato");
    q.Open();
    // A query opened without SetRequestLive is read-only.
    EXPECT_EQ(Error([&] { q.Edit(); }), "Cannot modify a read-only dataset");
}

TEST_F(RowEditTest, TableWithoutKeyIsMatchedOnAllPlainColumns) {
    // The table has no key, so its columns together serve as the row's identity.
    Sql("CREATE TABLE nokey (a INT, s VARCHAR(10), f DOUBLE, d DATETIME, m TEXT);"
        "INSERT INTO nokey VALUES (1, 'x', 0.5, '2024-01-02 03:04:05', 'memo'), (2, NULL, NULL, NULL, NULL);");
    TmySQLTable t("T");
    t.SetDatabase(db_.get());
    t.SetTableName("nokey");
    t.Open();
    StartRecording();
    t.Edit();
    t.Field("s").SetAsString("y");
    t.Post();
    t.Next();
    t.Edit();
    t.Field("a").SetAsInteger(3);
    t.Post();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    // The conditions name a, s, f and d but not the TEXT column m. Statements 1 and 3 are the
    // re-reads.
    EXPECT_EQ(sent[0],
              "UPDATE `nokey` SET `s`='y' WHERE `a`=1 AND `s`='x' AND `f`=0.5 AND "
              "`d`='2024-01-02 03:04:05'");
    // NULL values are matched with IS NULL, so the row holding NULLs is still found.
    EXPECT_EQ(sent[2], "UPDATE `nokey` SET `a`=3 WHERE `a`=2 AND `s` IS NULL AND `f` IS NULL AND `d` IS NULL");
    EXPECT_EQ(t.Field("a").AsInteger(), 3);  // found again by its new values
    EXPECT_EQ(Scalar("SELECT GROUP_CONCAT(CONCAT(a, IFNULL(s, '-')) ORDER BY a) FROM nokey"), "1y,3-");
}

TEST_F(RowEditTest, AFloatKeyConditionMatchesTheRowItWasReadFrom) {
    // A double that needs all its 17 digits: written with fewer, the key
    // condition matches no row and the edit would silently go nowhere.
    Sql("CREATE TABLE nokey (f DOUBLE, s VARCHAR(10));"
        "INSERT INTO nokey VALUES (0.1e0 + 0.2e0, 'x'), (1234567.891234567e0, 'y');");
    TmySQLTable t("T");
    t.SetDatabase(db_.get());
    t.SetTableName("nokey");
    t.Open();
    // Each post must reach its own row. A missed condition leaves that row's s without the mark,
    // and the final check sees it.
    for (; !t.Eof(); t.Next()) {
        t.Edit();
        t.Field("s").SetAsString(t.Field("s").AsString() + "!");
        t.Post();
    }
    EXPECT_EQ(Scalar("SELECT GROUP_CONCAT(s ORDER BY f) FROM nokey"), "x!,y!");
}

TEST_F(RowEditTest, EmptyKeyConditionIsRefusedNotSent) {
    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetRequestLive(true);
    q.SetSQL("SELECT iktato, targy FROM iktato ORDER BY iktato");
    // Refusing `iktato`, the key, leaves no column for the key condition. Post and Delete must
    // then fail without sending a statement.
    q.OnCheckSQLField = [](TmySQLQuery&, const std::string& name, bool& allow) { allow = name != "`iktato`"; };
    q.Open();
    StartRecording();
    q.Edit();
    q.Field("targy").SetAsString("x");
    EXPECT_NE(Error([&] { q.Post(); }), "");
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.Cancel();
    EXPECT_NE(Error([&] { q.Delete(); }), "");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM iktato WHERE targy='x'"), "0");
}

TEST_F(RowEditTest, LiveQueryWritesItsBaseTableAndEventsRunInOrder) {
    TmySQLQuery q("Qry");
    q.SetDatabase(db_.get());
    q.SetRequestLive(true);
    q.SetSQL("SELECT iktato, targy, datum FROM iktato WHERE iktato >= 17 ORDER BY iktato DESC");
    q.Open();
    ASSERT_TRUE(q.CanModify());
    std::vector<std::string> events;
    // note builds a handler that appends its name. name points at a string literal, so it outlives
    // the handlers.
    auto note = [&events](const char* name) { return [&events, name](TmySQLDataSet&) { events.push_back(name); }; };
    q.BeforeInsert = note("BeforeInsert");
    q.OnNewRecord = note("OnNewRecord");
    q.AfterInsert = note("AfterInsert");
    q.BeforePost = note("BeforePost");
    q.AfterPost = note("AfterPost");
    q.BeforeDelete = note("BeforeDelete");
    q.AfterDelete = note("AfterDelete");
    q.BeforeEdit = note("BeforeEdit");
    q.AfterEdit = note("AfterEdit");
    q.BeforeCancel = note("BeforeCancel");
    q.AfterCancel = note("AfterCancel");
    // OnInserting takes the extra bool and is expected only inside the insert's post, between
    // BeforePost and AfterPost.
    q.OnInserting = [&](TmySQLDataSet&, bool&) { events.push_back("OnInserting"); };
    StartRecording();
    q.Insert();
    q.Field("iktato").SetAsInteger(40);
    q.Field("targy").SetAsString("live");
    q.Post();
    // The explicit key 40 goes into the INSERT, and the row is found again by it; as the largest
    // key under DESC it is the first row.
    EXPECT_EQ(q.Field("iktato").AsInteger(), 40);
    q.Edit();
    // Edit followed by Cancel sends nothing, so the four statements are the INSERT, its re-read,
    // the DELETE and its re-read.
    q.Cancel();
    q.Delete();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost",
                                                "OnInserting", "AfterPost", "BeforeEdit", "AfterEdit", "BeforeCancel",
                                                "AfterCancel", "BeforeDelete", "AfterDelete"}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "INSERT INTO `iktato` (`iktato`, `targy`) VALUES (40, 'live')");
    EXPECT_EQ(sent[2], "DELETE FROM `iktato` WHERE `iktato`=40");

    // A query over two tables, or without RequestLive, stays read-only.
    TmySQLQuery join("Join");
    join.SetDatabase(db_.get());
    join.SetRequestLive(true);
    join.SetSQL("SELECT a.iktato, b.targy FROM iktato a JOIN iktato b ON b.iktato = a.iktato");
    Sql("CREATE TABLE other (x INT PRIMARY KEY);");
    // The SQL in force at Open reads two tables, and RequestLive does not make such a query
    // modifiable.
    join.SetSQL("SELECT i.iktato, o.x FROM iktato i, other o");
    join.Open();
    EXPECT_FALSE(join.CanModify());
}

TEST_F(RowEditTest, AwkwardTextSurvivesWriteAndRead) {
    const std::vector<std::string> texts = {
        "it's",
        "back\\slash",
        std::string("nul\0byte", 8),
        "cr\rlf\n",
        "\"double\"",
        "tab\there",
        Cp1250("őŐűŰáéíóöüÁÉÍÓÖÜ"),
        Cp1250("nyolc betű után š, aztán még Ő"),
        "%_ like chars",
        "'; DROP TABLE iktato; --",
    };
    for (const auto& text : texts) {
        // Each text goes through insert, a reopen, then an edit that doubles it.
        tbl_.Insert();
        tbl_.Field("targy").SetAsString(text);
        tbl_.Post();
        const int id = tbl_.Field("iktato").AsInteger();
        EXPECT_EQ(tbl_.Field("targy").AsString(), text);
        // Closing and reopening drops the held rows, so the value checked next comes from the
        // server.
        tbl_.Close();
        tbl_.Open();
        ASSERT_TRUE(tbl_.Locate("iktato", Variant(id)));
        EXPECT_EQ(tbl_.Field("targy").AsString(), text);
        tbl_.Edit();
        tbl_.Field("targy").SetAsString(text + text);
        tbl_.Post();
        EXPECT_EQ(tbl_.Field("targy").AsString(), text + text);
        // Locating by the doubled text shows the held value compares equal to what was written.
        EXPECT_TRUE(tbl_.Locate("targy", Variant(text + text)));
    }
    // Stored as latin2 on the server: ő is 0xF5 there and in Windows-1250 alike,
    // Ő 0xD5; š differs (latin2 0xB9, Windows-1250 0x9A).
    tbl_.Insert();
    tbl_.Field("targy").SetAsString(Cp1250("š"));
    tbl_.Post();
    EXPECT_EQ(Scalar("SELECT HEX(targy) FROM iktato ORDER BY iktato DESC LIMIT 1"), "B9");
    EXPECT_EQ(tbl_.Field("targy").AsString(), "\x9A");
}
