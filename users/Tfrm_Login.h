#pragma once
// The sign-in window (frm_Login, "Belépés azonosítás"): the user code
// (offered from AppState.LastUser) and the password, checked against the
// users table start-up has opened. "OK" signs in, "Új jelszó" changes the
// password of the user typed in, "Mégsem" and Esc leave. There is no limit
// on attempts.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TmySQLTable;

class Tfrm_Login : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Login(TmySQLTable& tblLogin, QWidget* parent = nullptr);

    // The typed code and password against the users table. On success the
    // user's rights and names go into AppState; otherwise "Érvénytelen
    // felhasználó, vagy jelszó" is shown, whichever of the two was wrong.
    bool CheckLogin();
    // "Új jelszó": the old password must be in the password edit; asks for
    // the new one twice and stores it. The window stays open.
    void ChangeOwnPassword();
    // True once "OK" found the user.
    bool SignedIn() const { return signedIn_; }

    QLabel* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // user code
    QLineEdit* Edit2 = nullptr;  // password, shown as '*'
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* NewPasswordBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildUi();
    void SignIn();

    TmySQLTable& tblLogin_;
    bool signedIn_ = false;
    bool centred_ = false;
};

// Runs the sign-in window modally over tblLogin (open, the whole users
// table). True when a user signed in. Otherwise the application is asked to
// end (the request is queued, so it holds even before the event loop runs)
// and the result is false.
bool ShowLogin(TmySQLTable& tblLogin);
