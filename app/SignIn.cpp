/*
 * Sets the run's rights: either every right without asking, or whatever the login dialog decides
 * against the users table.
 */
#include "SignIn.h"

#include "Tfrm_Login.h"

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
    return ShowLogin(tblLogin);
}
