// The Hungarian line that precedes an error a clerk meets, by server error
// number; errors without one keep their message alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CodePage.h"
#include "EmySQLDatabaseError.h"
#include "ErrorLeadLine.h"

namespace {

// Builds a server-failure error that carries only the given server number and returns its lead
// line as UTF-8, so the table below can hold UTF-8 literals.
std::string Lead(unsigned serverErrorNumber) {
    return Cp1250ToUtf8(ErrorLeadLine(EmySQLDatabaseError(EngineError::ServerFailure, serverErrorNumber, "x")));
}

// Lead lines that several error numbers share, in UTF-8.
const std::string kLost =
    "Megszakadt a kapcsolat az adatbázis-kiszolgálóval. Próbálja újra; ha nem sikerül, indítsa újra a programot.";
const std::string kRefused =
    "Nem sikerült kapcsolódni az adatbázis-kiszolgálóhoz. Ellenőrizze, hogy a kiszolgáló elérhető-e.";
const std::string kBusy =
    "Egy másik munkaállomás éppen ugyanezt a tételt módosítja. Várjon egy kicsit, és próbálja újra.";

}  // namespace

// Several numbers map to one line. A number that has no entry of its own gives an empty lead.
TEST(ErrorLeadLine, ByServerErrorNumber) {
    const struct {
        unsigned number;
        std::string lead;
    } cases[] = {
        {2006, kLost},
        {2013, kLost},
        {1927, kLost},
        {2002, kRefused},
        {2003, kRefused},
        {2005, kRefused},
        {1045,
         "Az adatbázis-kiszolgáló nem engedte be a programot. Ellenőrizze a kapcsolat felhasználónevét és "
         "jelszavát, vagy forduljon a rendszergazdához."},
        {1062, "Ez az érték már szerepel, ezért nem menthető (ismétlődő kulcs)."},
        {1406, "A megadott szöveg túl hosszú a mezőhöz. Rövidítse le, és próbálja újra."},
        {1205, kBusy},
        {1213, kBusy},
        // A fault of the program or the schema: the message alone says it.
        {1146, ""},
        {1064, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Lead(c.number), c.lead) << c.number;
}

// An engine error with number 0, an ETextNotStorable and a plain runtime_error all get no lead.
// LeadLineAndMessage then returns the message unchanged.
TEST(ErrorLeadLine, ErrorsWithoutAServerNumberKeepTheirMessageAlone) {
    const EmySQLDatabaseError engine(EngineError::Eof, 0, "");
    const ETextNotStorable notStorable(Utf8ToCp1250("€")[0]);
    const std::runtime_error other("Nem létező állomány");
    for (const std::exception* e :
         {static_cast<const std::exception*>(&engine), static_cast<const std::exception*>(&notStorable),
          static_cast<const std::exception*>(&other)}) {
        EXPECT_EQ(ErrorLeadLine(*e), "") << e->what();
        EXPECT_EQ(LeadLineAndMessage(*e, e->what()), e->what());
    }
}

// When there is a lead, it is joined to the error's own what() text with a CRLF between them. Here
// what() already holds the "MySQL Error Code" line.
TEST(ErrorLeadLine, TheLayersMessageFollowsUnchanged) {
    const EmySQLDatabaseError lost(EngineError::ServerFailure, 2013, "Lost connection to server during query");
    EXPECT_EQ(Cp1250ToUtf8(LeadLineAndMessage(lost, lost.what())),
              kLost + "\r\nMySQL Error Code: (2013)\r\nLost connection to server during query");
}
