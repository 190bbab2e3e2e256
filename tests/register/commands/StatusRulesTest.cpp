// The status-step decision over every direction, status, target and right
// that matters, and the statement texts the commands send.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "EntryCommandSql.h"
#include "MergeRules.h"
#include "StatusRules.h"

namespace {

using K = StatusStepKind;

// One row of the decision table, with the inputs in StatusStepRequest's order and the expected
// outcome.
struct StepCase {
    int target, status, irany;
    bool alairhat, kifizethet, workflow;
    K kind;
    // Stored as UTF-8 and converted with Utf8ToCp1250 before comparing, since the decision's
    // message is compared against CP1250 text.
    const char* message;  // UTF-8; "" for none
};

// Cases are grouped by target status; direction 2 rows cover the outgoing exceptions, such as
// paying or returning to received without alairhat.
const StepCase kCases[] = {
    // target 1 (received)
    {1, 1, 1, true, true, true, K::Nothing, ""},
    {1, 2, 1, true, false, true, K::Run, ""},
    {1, 2, 1, false, true, true, K::Refuse, "Nincs jogosultság a művelethez.: Ez már engedélyezett kifizetés."},
    {1, 3, 1, true, true, true, K::Refuse, "Ez már megtörtént kifizetés."},
    {1, 3, 2, false, true, true, K::Run, ""},
    {1, 3, 2, true, false, true, K::MissingRight, ""},
    {1, 1, 2, false, false, true, K::Nothing, ""},
    // target 2 (approved)
    {2, 1, 1, false, true, true, K::MissingRight, ""},
    {2, 2, 1, false, true, true, K::MissingRight, ""},
    {2, 2, 1, true, false, true, K::Nothing, ""},
    {2, 1, 1, true, false, true, K::Run, ""},
    {2, 3, 1, true, false, true, K::Refuse, "Ez már megtörtént kifizetés, nincs jog visszavonni."},
    {2, 3, 1, true, true, true, K::Ask, "Valóban visszavonod a kifizetés jelölést?"},
    // target 3 (paid)
    {3, 2, 1, true, false, true, K::MissingRight, ""},
    {3, 3, 1, false, true, true, K::Nothing, ""},
    {3, 1, 1, true, true, true, K::Refuse, "Ez a tétel még nincs engedélyezve kifizetésre."},
    {3, 2, 1, false, true, true, K::Run, ""},
    {3, 1, 2, false, true, true, K::Run, ""},
    // the workflow switched off: nothing, whatever the rights
    {3, 2, 1, true, true, false, K::Nothing, ""},
    {1, 3, 1, false, false, false, K::Nothing, ""},
};

TEST(StatusRules, DecisionTable) {
    for (const StepCase& c : kCases) {
        StatusStepRequest r;
        r.target = c.target;
        r.status = c.status;
        r.irany = c.irany;
        r.alairhat = c.alairhat;
        r.kifizethet = c.kifizethet;
        r.workflow = c.workflow;
        const StatusStepDecision d = DecideStatusStep(r);
        // All rows run inside one test, so the trace puts each row's inputs into any failure
        // message to identify the row.
        SCOPED_TRACE(::testing::Message()
                     << "target " << c.target << " status " << c.status << " irany " << c.irany << " alairhat "
                     << c.alairhat << " kifizethet " << c.kifizethet << " workflow " << c.workflow);
        EXPECT_EQ(d.kind, c.kind);
        // An empty message expects the conversion of the empty string, meaning no text at all.
        EXPECT_EQ(d.message, Utf8ToCp1250(c.message));
    }
}

TEST(StatusRules, CallTextQuotesUserAndComment) {
    EXPECT_EQ(SetStatusCall(42, "Kiss Anna", 2, ""), "CALL sp_setstatusz(42,'Kiss Anna',2,'');");
    // Single quotes are doubled and CR LF becomes the two escape sequences, so the comment cannot
    // break the quoted argument.
    EXPECT_EQ(SetStatusCall(7, "O'Neil", 3, "it's\r\nok"), "CALL sp_setstatusz(7,'O''Neil',3,'it''s\\r\\nok');");
}

TEST(MergeRules, Refusals) {
    const std::string onlyReceived = Utf8ToCp1250("Csak beérkezett státuszú tételek vonhatóak össze.");
    // Only status 1 may be merged; any other current status gets the refusal.
    EXPECT_EQ(MergeCurrentRefusal(2), onlyReceived);
    EXPECT_EQ(MergeCurrentRefusal(1), "");
    // Giving the current entry's own number is refused; any other number passes this check.
    EXPECT_EQ(MergeNumberRefusal(5, 5), Utf8ToCp1250("Hibás azonosító"));
    EXPECT_EQ(MergeNumberRefusal(5, 6), "");
    EXPECT_EQ(MergeCandidateRefusal({false, 0, 0}, 3), Utf8ToCp1250("Nincs ilyen tétel."));
    EXPECT_EQ(MergeCandidateRefusal({true, 4, 1}, 3), Utf8ToCp1250("Eltérő ügyfelek."));
    // A paid entry of another client: the status message wins.
    EXPECT_EQ(MergeCandidateRefusal({true, 4, 2}, 3), onlyReceived);
    EXPECT_EQ(MergeCandidateRefusal({true, 0, 1}, 0), "");
}

TEST(EntryCommandSql, Texts) {
    // Deleting sets torolve to 'I' and status to 0, the same "I0" the command tests read back.
    EXPECT_EQ(DeleteEntrySql(12), "UPDATE iktato SET torolve='I', statusz = 0 WHERE iktato=12;");
    EXPECT_EQ(DeleteLogSql(12, "Béla"), "INSERT INTO iktnaplo (iktato, felhasznalo) VALUES (12,'Béla');");
    // EncodeDate's value is written as 'YYYY-MM-DD', and the quote in the text is doubled.
    EXPECT_EQ(SetWarningSql(3, EncodeDate(2026, 4, 30), "x'y"),
              "UPDATE iktato SET dat_figy='2026-04-30',figy_szoveg='x''y' WHERE iktato=3;");
    EXPECT_EQ(ClearWarningSql(3), "UPDATE iktato SET dat_figy=NULL, figy_szoveg='' WHERE iktato=3");
    // The year goes into the YEAR() comparison unchanged, so -1 matches no row; this is why "all
    // years" finds nothing.
    EXPECT_EQ(MergeLookupSql(17, -1), "SELECT * FROM iktato WHERE (iktatoszam = 17) AND (YEAR(iktato.datum) = -1);");
    EXPECT_EQ(MergeCall(1, 2, "A"), "CALL sp_osszevon(1, 2, 'A');");
}

}  // namespace
