/*
 * Converts an EntryRecord to SQL literals and back. Columns renders every editor column except
 * iktato in one fixed order through the ...OrNull helpers, and InsertEntrySql and UpdateEntrySql
 * both build their statements from that list, so a column added there reaches both. LoadEntry
 * fills a record from the row. UpdateEntry compares that loaded record with the edited one inside
 * a transaction that first locks the row through LockForUpdate. Status changes go separately
 * through SetEntryStatus, because UpdateEntrySql skips statusz.
 */
#include "EntryStore.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "CodePage.h"
#include "SqlLiteral.h"
#include "StatusRules.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"

namespace {

// An empty optional becomes the bare word NULL; otherwise the value is written as decimal digits,
// e.g. 42 gives "42".
std::string IntOrNull(const std::optional<int>& value) { return value ? std::to_string(*value) : "NULL"; }

// An empty text is written as NULL rather than as an empty quoted string, so clearing a field in
// the editor stores NULL.
std::string TextOrNull(const std::string& value) { return value.empty() ? "NULL" : SqlQuote(Variant(value)); }

std::string DateOrNull(const std::optional<TDateTime>& value) { return value ? SqlDate(false, *value) : "NULL"; }

// Shortest text that reads back as the same double, with a '.' whatever the
// locale.
std::string FloatText(double value) {
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back exactly, e.g. 0.1 gives
    // "0.1" and 1234.5 gives "1234.5"; 64 characters hold any double in that form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A NULL column becomes an empty optional, which keeps NULL apart from a stored 0.
std::optional<int> OptionalInt(const TField& field) {
    if (field.IsNull()) return std::nullopt;
    return field.AsInteger();
}

std::optional<TDateTime> OptionalDate(const TField& field) {
    if (field.IsNull()) return std::nullopt;
    return field.AsDateTime();
}

// Column names and values in the same order, shared by INSERT and UPDATE.
struct ColumnValue {
    const char* name;
    std::string value;
};

// Both statements use this order: INSERT lists its columns in it, and UpdateEntrySql pairs the
// loaded and edited values by their index in it.
std::vector<ColumnValue> Columns(const EntryRecord& r) {
    return {
        {"iktatoszam", IntOrNull(r.Iktatoszam)},
        {"alszam", IntOrNull(r.Alszam)},
        {"irany", IntOrNull(r.Irany)},
        {"tipus", IntOrNull(r.Tipus)},
        {"targy", TextOrNull(r.Targy)},
        {"datum", DateOrNull(r.Datum)},
        {"ugyintezo", IntOrNull(r.Ugyintezo)},
        {"ugyfel", IntOrNull(r.Ugyfel)},
        {"szamlaszam", TextOrNull(r.Szamlaszam)},
        {"dat_kiadva", DateOrNull(r.DatKiadva)},
        {"dat_fizhat", DateOrNull(r.DatFizhat)},
        {"penznem", TextOrNull(r.Penznem)},
        {"szamlaertek", FloatText(r.Szamlaertek)},
        {"csoport", IntOrNull(r.Csoport)},
        {"filenev", TextOrNull(r.Filenev)},
        {"origfilenev", TextOrNull(r.Origfilenev)},
        {"felhasznalo", TextOrNull(r.Felhasznalo)},
        {"statusz", IntOrNull(r.Statusz)},
        {"megjegyzes", TextOrNull(r.Megjegyzes)},
        {"dat_telj", DateOrNull(r.DatTelj)},
        {"fiztip", IntOrNull(r.Fiztip)},
    };
}

}  // namespace

EntryRecord LoadEntry(TmySQLDatabase& db, int id) {
    TmySQLQuery q;
    q.SetDatabase(&db);
    q.SetSQL("SELECT * FROM iktato WHERE iktato = " + std::to_string(id) + ";");
    q.Open();
    // A missing row throws before any field is read.
    if (q.IsEmpty())
        throw std::runtime_error(Utf8ToCp1250("Nem található a(z) ") + std::to_string(id) +
                                 Utf8ToCp1250(" azonosítójú iktatott tétel."));
    EntryRecord r;
    r.Iktato = q.FieldByName("iktato").AsInteger();
    r.Iktatoszam = OptionalInt(q.FieldByName("iktatoszam"));
    r.Alszam = OptionalInt(q.FieldByName("alszam"));
    r.Irany = OptionalInt(q.FieldByName("irany"));
    r.Tipus = OptionalInt(q.FieldByName("tipus"));
    r.Targy = q.FieldByName("targy").AsString();
    r.Datum = OptionalDate(q.FieldByName("datum"));
    r.Ugyintezo = OptionalInt(q.FieldByName("ugyintezo"));
    r.Ugyfel = OptionalInt(q.FieldByName("ugyfel"));
    r.Szamlaszam = q.FieldByName("szamlaszam").AsString();
    r.DatKiadva = OptionalDate(q.FieldByName("dat_kiadva"));
    r.DatFizhat = OptionalDate(q.FieldByName("dat_fizhat"));
    r.Penznem = q.FieldByName("penznem").AsString();
    // A NULL amount is read as 0, because Szamlaertek has no NULL state; it is written back as 0,
    // not as NULL.
    r.Szamlaertek = q.FieldByName("szamlaertek").IsNull() ? 0.0 : q.FieldByName("szamlaertek").AsFloat();
    r.Csoport = OptionalInt(q.FieldByName("csoport"));
    r.Filenev = q.FieldByName("filenev").AsString();
    r.Origfilenev = q.FieldByName("origfilenev").AsString();
    r.Felhasznalo = q.FieldByName("felhasznalo").AsString();
    r.Statusz = OptionalInt(q.FieldByName("statusz"));
    r.Megjegyzes = q.FieldByName("megjegyzes").AsString();
    r.DatTelj = OptionalDate(q.FieldByName("dat_telj"));
    r.Fiztip = OptionalInt(q.FieldByName("fiztip"));
    q.Close();
    return r;
}

std::string InsertEntrySql(const EntryRecord& record) {
    // iktato leads the list because Columns leaves it out; UPDATE uses it only to pick the row.
    std::string names = "iktato";
    std::string values = std::to_string(record.Iktato);
    for (const ColumnValue& c : Columns(record)) {
        names += std::string(",") + c.name;
        values += "," + c.value;
    }
    return "INSERT INTO iktato (" + names + ") VALUES (" + values + ");";
}

std::string UpdateEntrySql(const EntryRecord& loaded, const EntryRecord& edited) {
    const std::vector<ColumnValue> before = Columns(loaded);
    const std::vector<ColumnValue> after = Columns(edited);
    std::string sets;
    // Both vectors come from Columns, so index i names the same column in each. A column is set
    // only when its literal text changed, e.g. editing only Targy of entry 7 gives UPDATE iktato
    // SET targy=<quoted text> WHERE iktato = 7;.
    for (size_t i = 0; i < after.size(); ++i) {
        // Literals compare exactly: equal values give equal texts (the amount
        // in its shortest round-trip form).
        if (after[i].value == before[i].value || std::string(after[i].name) == "statusz") continue;
        if (!sets.empty()) sets += ",";
        sets += std::string(after[i].name) + "=" + after[i].value;
    }
    // When nothing differs the caller gets "", and UpdateEntry skips the statement.
    if (sets.empty()) return {};
    return "UPDATE iktato SET " + sets + " WHERE iktato = " + std::to_string(edited.Iktato) + ";";
}

std::string LogEntrySql(int id, const std::string& userName) {
    return "INSERT INTO iktnaplo (iktato,felhasznalo) VALUES (" + std::to_string(id) + "," +
           SqlQuote(Variant(userName)) + ");";
}

namespace {

// Locks the entry's row for the rest of the transaction and says why it may
// not be changed any more ("" when it may). The merge marks the merged entry
// deleted and starts its remark with "Összevonva:".
std::string LockForUpdate(TmySQLDatabase& db, int id) {
    // The CASE gives 0 for a row not marked deleted (a NULL torolve counts as 'N'), 2 for a
    // deleted row whose remark starts with the merge prefix, and 1 for any other deleted row. FOR
    // UPDATE holds the row until UpdateEntry commits or rolls back.
    const int state =
        db.ScalarIntOr("SELECT CASE WHEN COALESCE(torolve, 'N') <> 'I' THEN 0 WHEN megjegyzes LIKE " +
                           SqlQuote(Variant(Utf8ToCp1250("Összevonva:%"))) +
                           " THEN 2 ELSE 1 END FROM iktato WHERE iktato = " + std::to_string(id) + " FOR UPDATE;",
                       -1);
    switch (state) {
        case 0:
            return {};
        case 2:
            return Utf8ToCp1250(
                "Ezt a tételt közben egy másik munkaállomáson összevonták egy másik tétellel, "
                "a módosítás nem menthető.");
        case 1:
            return Utf8ToCp1250("Ezt a tételt közben egy másik munkaállomáson törölték, a módosítás nem menthető.");
        // Any other value, such as the -1 passed as the fallback, is reported as a missing entry.
        default:
            return Utf8ToCp1250("Nem található a(z) ") + std::to_string(id) +
                   Utf8ToCp1250(" azonosítójú iktatott tétel.");
    }
}

}  // namespace

void UpdateEntry(TmySQLDatabase& db, const EntryRecord& loaded, const EntryRecord& edited, bool writeLog,
                 const std::string& userName) {
    db.StartTransaction();
    try {
        // The lock comes before the UPDATE, so the deleted-or-merged check and the write see the
        // same row state. The refusal is thrown inside the try, so the transaction is rolled back.
        if (const std::string refusal = LockForUpdate(db, edited.Iktato); !refusal.empty())
            throw std::runtime_error(refusal);
        if (const std::string update = UpdateEntrySql(loaded, edited); !update.empty()) db.ExecuteSql(update);
        // The log row is written whether or not the UPDATE ran, so an edit confirmed without
        // changes is still logged.
        if (writeLog) db.ExecuteSql(LogEntrySql(edited.Iktato, userName));
        db.Commit();
    } catch (...) {
        // Only a transaction that is still open is rolled back; the original exception is then
        // rethrown unchanged.
        if (db.InTransaction()) db.Rollback();
        throw;
    }
}

// Runs the single statement built by SetStatusCall directly, with no transaction or row lock of
// its own.
void SetEntryStatus(TmySQLDatabase& db, int id, const std::string& userName, int target) {
    db.ExecuteSql(SetStatusCall(id, userName, target, ""));
}
