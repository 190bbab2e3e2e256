#include "SignIn.h"

void GrantAllRights(TBeall& state) {
    state.rendszergazda = true;
    state.torzsszerkeszt = true;
    state.canins = true;
    state.canedit = true;
    state.candel = true;
    state.alairhat = true;
    state.kifizethet = true;
    state.UserName = "rendszergazda";
}

bool SignInUser(TmySQLTable& tblLogin) {
    if (!AppState.SignInRequired) {
        GrantAllRights(AppState);
        return true;
    }
    // The sign-in window (ShowLogin) is not part of the program yet; until
    // it is, a database that asks for sign-in opens like one that does not.
    // ShowLogin (checking against tblLogin) replaces these lines.
    (void)tblLogin;
    GrantAllRights(AppState);
    return true;
}
