#include "UserLogin.h"

#include <stdexcept>

#include "CodePage.h"
#include "TmySQLDataSet.h"

namespace {

bool RightOf(TmySQLDataSet& row, const char* column) { return row.FieldByName(column).AsString() == "I"; }

}  // namespace

bool CheckCredentials(TmySQLDataSet& tblLogin, const std::string& code, const std::string& password) {
    // Locate without options compares the whole value byte for byte: "Anna"
    // is not "anna", and an empty code matches no row.
    if (!tblLogin.Locate("felhasznalo", Variant(code))) return false;
    return tblLogin.FieldByName("jelszo").AsString() == password;
}

void TakeOverSignedInUser(TmySQLDataSet& tblLogin, TBeall& state) {
    state.rendszergazda = RightOf(tblLogin, "rendszergazda");
    state.torzsszerkeszt = RightOf(tblLogin, "torzsszerkeszt");
    state.canins = RightOf(tblLogin, "canins");
    state.canedit = RightOf(tblLogin, "canedit");
    state.candel = RightOf(tblLogin, "candel");
    state.alairhat = RightOf(tblLogin, "alairhat");
    state.kifizethet = RightOf(tblLogin, "kifizethet");
    state.LastUser = tblLogin.FieldByName("felhasznalo").AsString();
    state.UserName = tblLogin.FieldByName("felhasznalo_nev").AsString();
}

int PasswordCapacity(TmySQLDataSet& tblLogin) { return tblLogin.FieldByName("jelszo").Size(); }

std::string NewPasswordRefusal(TmySQLDataSet& tblLogin, const std::string& newPassword) {
    const int capacity = PasswordCapacity(tblLogin);
    // Program texts are one byte per character, so the size is the length.
    if (capacity <= 0 || static_cast<int>(newPassword.size()) <= capacity) return {};
    return Utf8ToCp1250("Az új jelszó túl hosszú: legfeljebb ") + std::to_string(capacity) +
           Utf8ToCp1250(" karakter lehet. A jelszó nem változott.");
}

void StoreOwnPassword(TmySQLDataSet& tblLogin, const std::string& newPassword) {
    const std::string refusal = NewPasswordRefusal(tblLogin, newPassword);
    if (!refusal.empty()) throw std::length_error(refusal);
    tblLogin.Edit();
    try {
        tblLogin.FieldByName("jelszo").SetAsString(newPassword);
        tblLogin.Post();
    } catch (...) {
        // The held row keeps the stored password, so signing in still takes
        // the old one.
        tblLogin.Cancel();
        throw;
    }
}
