#pragma once
// The sign-in rules over the users table (felhasznalo): who may sign in, what
// rights the signed-in user gets, and the change of one's own password. The
// table is the one start-up opens over the whole of felhasznalo; it is read
// as it was then. Texts are Windows-1250.
#include <string>

#include "AppState.h"

class TmySQLDataSet;

// Moves tblLogin to the row whose felhasznalo is exactly code (whole value,
// letter case counted) and tells whether its jelszo is exactly password
// (NULL reads as the empty text). False when either differs; the row is then
// current only when the code was found.
bool CheckCredentials(TmySQLDataSet& tblLogin, const std::string& code, const std::string& password);

// Takes the current row's user over into state: each right is true only for
// exactly "I"; LastUser becomes the code and UserName the full name ("" for
// NULL).
void TakeOverSignedInUser(TmySQLDataSet& tblLogin, TBeall& state);

// Characters the password column holds.
int PasswordCapacity(TmySQLDataSet& tblLogin);

// The refusal text for a new password that the column cannot hold whole, or
// "" when it fits. A longer value would be cut (or refused) by the server and
// the user could no longer sign in with what was typed.
std::string NewPasswordRefusal(TmySQLDataSet& tblLogin, const std::string& newPassword);

// Writes newPassword into the current row's jelszo and posts it at once.
// Throws std::length_error (with NewPasswordRefusal's text) when it does not
// fit; nothing is written then. A server error leaves the row as it was.
void StoreOwnPassword(TmySQLDataSet& tblLogin, const std::string& newPassword);
