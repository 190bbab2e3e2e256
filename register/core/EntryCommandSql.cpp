/*
 * Builds the SQL text of the per-entry commands by concatenation, passing every value through
 * SqlInt, SqlQuote or SqlDate.
 */
#include "EntryCommandSql.h"

#include "SqlLiteral.h"
#include "Variant.h"

std::string DeleteEntrySql(int iktato) {
    // The row stays, flagged torolve='I', and the register's torolve='N' condition then leaves it
    // out.
    return "UPDATE iktato SET torolve='I', statusz = 0 WHERE iktato=" + SqlInt(Variant(iktato)) + ";";
}

std::string DeleteLogSql(int iktato, const std::string& userName) {
    return "INSERT INTO iktnaplo (iktato, felhasznalo) VALUES (" + SqlInt(Variant(iktato)) + "," +
           SqlQuote(Variant(userName)) + ");";
}

std::string SetWarningSql(int iktato, TDateTime date, const std::string& text) {
    return "UPDATE iktato SET dat_figy=" + SqlDate(false, date) + ",figy_szoveg=" + SqlQuote(Variant(text)) +
           " WHERE iktato=" + SqlInt(Variant(iktato)) + ";";
}

std::string ClearWarningSql(int iktato) {
    // Both warning fields are cleared together; a NULL dat_figy is what hides the warning icon.
    return "UPDATE iktato SET dat_figy=NULL, figy_szoveg='' WHERE iktato=" + SqlInt(Variant(iktato));
}

std::string MergeLookupSql(int number, int year) {
    return "SELECT * FROM iktato WHERE (iktatoszam = " + SqlInt(Variant(number)) +
           ") AND (YEAR(iktato.datum) = " + SqlInt(Variant(year)) + ");";
}

// The procedure gets the entry that stays, then the one merged into it, then the user.
std::string MergeCall(int remaining, int merged, const std::string& userName) {
    return "CALL sp_osszevon(" + SqlInt(Variant(remaining)) + ", " + SqlInt(Variant(merged)) + ", " +
           SqlQuote(Variant(userName)) + ");";
}

std::string ImportCall() { return "CALL sp_attoltes();"; }
