#pragma once
// Rules of the clients list and editor that need no window: the list query,
// its search columns, deleting a client no entry names, the postcode look-up, the
// capital letters of typed names and the choice of the editor's picture.
// Texts are Windows-1250.
#include <string>

#include "CaseFold1250.h"  // UpperCase1250, used with CapitaliseTyped
#include "SqlText.h"

class TmySQLDatabase;

// "SELECT * FROM vw_ugyfel" / "WHERE ugyfel > 0" / "ORDER BY ugyfel_nev;".
SqlLines ClientQueryLines();
// "(ugyfel > 0)": the row 0 and negative keys are never listed.
std::string ClientBaseCondition();
// The columns the search box looks in: "ugyfel_nev;ui;cimstr;telefon".
std::string ClientSearchColumns();
// Deletes the client only while no entry names it, so that a check made
// just before cannot be outrun by another workstation registering for it.
std::string ClientDeleteSql(int id);
// Every entry that names the client, deleted ones included: a deleted entry
// stays in the register with its partner shown, so it still needs the row.
std::string ClientEntryCountSql(int id);
// Deletes the client on db unless entries name it. Returns how many entries
// name it: 0 when it was deleted (or was gone already), else nothing changed.
int DeleteClientIfUnused(TmySQLDatabase& db, int id);
// The refusal for a client that entries name.
std::string ClientInUseMessage(int entries);
// "SELECT varos FROM irsz WHERE irsz='1234';" with the postcode quoted by
// SqlQuote, so a quote or backslash typed into the postcode cannot break out
// of the literal.
std::string PostcodeTownSql(const std::string& postcode);

// True when a character typed at caret (0-based) into text starts a word: the
// text is empty, or the character before the caret is a space.
bool StartsWord(const std::string& text, int caret);
// The character typed at caret as the name fields take it: upper case when
// it starts a word, unchanged otherwise.
char CapitaliseTyped(const std::string& text, int caret, char typed);

// The editor's three pictures come up 3 : 1 : 1. roll is a random number of
// 0 .. ClientPictureRolls - 1; the result is the picture, 0, 1 or 2.
constexpr int ClientPictureRolls = 5;
int ClientPictureIndex(int roll);
