/*
 * Puts the unique key for each year on the register table at start-up. EnsureRegisterNumberKey
 * first looks the key up in the server's index statistics. Only when the key is missing does it
 * ask ClashingRegisterNumbers for duplicate numbers. With no duplicates it adds the generated year
 * column and the key in one ALTER; otherwise it returns a warning that lists the clashes.
 */
#include "RegisterNumberKey.h"

#include "CodePage.h"
#include "EmySQLDatabaseError.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"

namespace {

// The year column is computed from datum and stored so that the unique key can include it;
// INVISIBLE keeps it out of SELECT * results.
constexpr const char* kAddKey =
    "ALTER TABLE iktato ADD COLUMN ev INT AS (YEAR(datum)) STORED INVISIBLE,"
    " ADD UNIQUE KEY ux_iktato_ev_szam (ev, iktatoszam, alszam)";

bool HasKey(TmySQLDatabase& db) {
    return db.ScalarIntOr(
               "SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE()"
               " AND TABLE_NAME = 'iktato' AND INDEX_NAME = 'ux_iktato_ev_szam';",
               0) > 0;
}

}  // namespace

std::vector<std::string> ClashingRegisterNumbers(TmySQLDatabase& db, int limit) {
    TmySQLQuery q;
    q.SetDatabase(&db);
    // Rows with a NULL date, number or sub-number are left out, since a unique key does not treat
    // NULLs as equal. Numbers are zero-padded to at least five digits, so year 2024, number 42 and
    // sub-number 1 stored twice give "2024/00042-1 (2x)".
    q.SetSQL(
        "SELECT CONCAT(YEAR(datum), '/', LPAD(iktatoszam, GREATEST(5, CHAR_LENGTH(iktatoszam)), '0'), '-',"
        " alszam, ' (', COUNT(*), 'x)') AS azonosito FROM iktato"
        " WHERE datum IS NOT NULL AND iktatoszam IS NOT NULL AND alszam IS NOT NULL"
        " GROUP BY YEAR(datum), iktatoszam, alszam HAVING COUNT(*) > 1"
        " ORDER BY YEAR(datum), iktatoszam, alszam LIMIT " +
        std::to_string(limit) + ";");
    q.Open();
    std::vector<std::string> clashes;
    for (; !q.Eof(); q.Next()) clashes.push_back(q.Field("azonosito").AsString());
    return clashes;
}

std::string EnsureRegisterNumberKey(TmySQLDatabase& db) {
    if (HasKey(db)) return "";
    const std::vector<std::string> clashes = ClashingRegisterNumbers(db);
    if (clashes.empty()) {
        try {
            db.ExecuteSql(kAddKey);
        } catch (const EmySQLDatabaseError&) {
            // A server without invisible generated columns, a user without the
            // ALTER right, or another workstation adding the key at the same
            // moment: the register works as before; numbering still
            // serialises on the year's counter row.
        }
        return "";
    }
    std::string list;
    for (const std::string& clash : clashes) list += "\r\n" + clash;
    // The message literal is written in UTF-8 and converted, while the clash lines are appended as
    // the query returned them, each on its own CR LF line.
    return Utf8ToCp1250(
               "Az iktatószámok egyedisége nem biztosítható: az alábbi iktatószámok többször is "
               "szerepelnek ugyanabban az évben. Kérem, javítsa őket (például a tétel "
               "szerkesztésével), hogy minden számnak egyetlen tétele legyen:") +
           list;
}
