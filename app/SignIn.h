#pragma once
// Who works with the register in this run: the sign-in step of start-up.
#include "AppState.h"

class TmySQLTable;

// Every right, and the name written to the log when nobody signs in.
void GrantAllRights(TBeall& state);

// Signs the user in when the settings row asks for it, or grants every
// right. tblLogin is the open users table the sign-in checks against. False
// when the sign-in did not succeed (start-up then ends).
bool SignInUser(TmySQLTable& tblLogin);
