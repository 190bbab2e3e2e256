/*
 * Builds the SQL texts and small decisions the clients list and editor need without a window.
 * Deleting is done in two steps on one connection. First a conditional DELETE removes the client
 * only while no iktato row names it. Only when that removes nothing are those rows counted for the
 * refusal message.
 */
#include "ClientRules.h"

#include "CodePage.h"
#include "SqlLiteral.h"
#include "TmySQLDatabase.h"

SqlLines ClientQueryLines() { return {"SELECT * FROM vw_ugyfel", "WHERE ugyfel > 0", "ORDER BY ugyfel_nev;"}; }

std::string ClientBaseCondition() { return "(ugyfel > 0)"; }

std::string ClientSearchColumns() { return "ugyfel_nev;ui;cimstr;telefon"; }

std::string ClientDeleteSql(int id) {
    const std::string key = std::to_string(id);
    // The id is formatted by std::to_string, so only digits and a minus sign enter the statement.
    return "DELETE FROM ugyfel WHERE ugyfel = " + key + " AND NOT EXISTS (SELECT 1 FROM iktato WHERE ugyfel = " + key +
           ");";
}

std::string ClientEntryCountSql(int id) {
    return "SELECT COUNT(*) FROM iktato WHERE ugyfel = " + std::to_string(id) + ";";
}

int DeleteClientIfUnused(TmySQLDatabase& db, int id) {
    // A positive affected-row count means the client was deleted. Otherwise the count decides. For
    // example, client 12 named by 3 entries gives 0 affected rows, the count returns 3, and the
    // caller shows ClientInUseMessage(3). The fallback 0 is passed to ScalarIntOr.
    if (db.ExecuteSql(ClientDeleteSql(id)) > 0) return 0;
    return db.ScalarIntOr(ClientEntryCountSql(id), 0);
}

std::string ClientInUseMessage(int entries) {
    return Utf8ToCp1250("Az ügyfél nem törölhető: ") + std::to_string(entries) +
           Utf8ToCp1250(" iktatott tétel hivatkozik rá (a törölt tételekkel együtt).");
}

std::string PostcodeTownSql(const std::string& postcode) {
    return "SELECT varos FROM irsz WHERE irsz=" + SqlQuote(Variant(postcode)) + ";";
}

bool StartsWord(const std::string& text, int caret) {
    if (text.empty()) return true;
    // For example, "Kis " with caret 4 looks at text[3], a space, and gives true. Caret 0 in a
    // non-empty text, or a caret past the end, gives false.
    return caret > 0 && static_cast<size_t>(caret) <= text.size() && text[static_cast<size_t>(caret) - 1] == ' ';
}

char CapitaliseTyped(const std::string& text, int caret, char typed) {
    return StartsWord(text, caret) ? UpperCase1250(typed) : typed;
}

// Rolls 0, 1 and 2 give picture 0, roll 3 gives picture 1 and roll 4 gives picture 2.
int ClientPictureIndex(int roll) {
    if (roll == 3) return 1;
    if (roll == 4) return 2;
    return 0;
}
