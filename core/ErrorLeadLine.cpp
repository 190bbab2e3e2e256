/*
 * Builds the short Hungarian line shown to a clerk ahead of a database error's own message. Only
 * an EmySQLDatabaseError carries a kind: LeadLineUtf8 picks a UTF-8 text for that kind,
 * ErrorLeadLine converts it to Windows-1250, and LeadLineAndMessage joins it to the message with
 * CR LF. Every other exception type, and the kinds None and Other, give an empty line.
 */
#include "ErrorLeadLine.h"

#include "CodePage.h"
#include "EmySQLDatabaseError.h"

namespace {

// Texts are kept in UTF-8 like the sources; null means the kind has no lead line.
const char* LeadLineUtf8(ServerErrorKind kind) {
    switch (kind) {
        case ServerErrorKind::ConnectionLost:
            return "Megszakadt a kapcsolat az adatbázis-kiszolgálóval. Próbálja újra; ha nem sikerül, "
                   "indítsa újra a programot.";
        case ServerErrorKind::CannotConnect:
            return "Nem sikerült kapcsolódni az adatbázis-kiszolgálóhoz. Ellenőrizze, hogy a kiszolgáló "
                   "elérhető-e.";
        case ServerErrorKind::AccessDenied:
            return "Az adatbázis-kiszolgáló nem engedte be a programot. Ellenőrizze a kapcsolat felhasználónevét "
                   "és jelszavát, vagy forduljon a rendszergazdához.";
        case ServerErrorKind::DuplicateKey:
            return "Ez az érték már szerepel, ezért nem menthető (ismétlődő kulcs).";
        case ServerErrorKind::DataTooLong:
            return "A megadott szöveg túl hosszú a mezőhöz. Rövidítse le, és próbálja újra.";
        // Both kinds get the same text, that the row is being changed on another workstation.
        case ServerErrorKind::Deadlock:
        case ServerErrorKind::LockWaitTimeout:
            return "Egy másik munkaállomás éppen ugyanezt a tételt módosítja. Várjon egy kicsit, és próbálja "
                   "újra.";
        case ServerErrorKind::None:
        case ServerErrorKind::Other:
            break;
    }
    // Reached for None and Other, and for any value outside the listed kinds.
    return nullptr;
}

}  // namespace

std::string ErrorLeadLine(const std::exception& error) {
    // A pointer dynamic_cast gives null for any other exception type instead of throwing.
    const auto* databaseError = dynamic_cast<const EmySQLDatabaseError*>(&error);
    if (!databaseError) return {};
    const char* line = LeadLineUtf8(databaseError->Kind());
    return line ? Utf8ToCp1250(line) : std::string();
}

std::string LeadLineAndMessage(const std::exception& error, const std::string& message) {
    const std::string lead = ErrorLeadLine(error);
    // For example, lead "A" and message "B" give "A\r\nB".
    return lead.empty() ? message : lead + "\r\n" + message;
}
