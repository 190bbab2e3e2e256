/*
 * Builds and runs the modal sign-in dialog over the users table. BuildUi lays out the padlock
 * picture, the two edits and the three buttons. OK and "Új jelszó" each run through RunCommand, so
 * a thrown error is shown and the dialog stays open. Both commands first pass CheckLogin, which
 * checks the typed code and password with CheckCredentials and, on success, copies that row's
 * rights into AppState. Only SignIn sets signedIn_, and ShowLogin reads it after the dialog closes
 * to decide between returning true and queuing the application's quit.
 */
#include "Tfrm_Login.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

#include "AppState.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "InputQueryMasked.h"
#include "MessageBoxes.h"
#include "TmySQLTable.h"
#include "UiText.h"
#include "UserLogin.h"

namespace {

// The password edit shows one '*' per character, whatever the platform's
// own mask character is.
class StarPasswordStyle : public QProxyStyle {
public:
    // Only the password character hint is replaced; every other hint goes to the base style, so
    // the edit otherwise keeps the application's look.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A padlock, drawn here so that the window needs no image file.
QPixmap PadlockPicture() {
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x68), 5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 180 * 16 is a half turn: the upper half of a 22 by
    // 26 ellipse forms the shackle's arch, and the two lines below carry its legs down into the
    // body, which starts at y 21.
    p.drawArc(QRectF(13, 4, 22, 26), 0, 180 * 16);
    p.drawLine(QPointF(13, 17), QPointF(13, 22));
    p.drawLine(QPointF(35, 17), QPointF(35, 22));
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.5));
    p.setBrush(QColor(0xE8, 0xB8, 0x30));
    p.drawRoundedRect(QRectF(7, 21, 34, 24), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x30, 0x08));
    p.drawEllipse(QPointF(24, 30), 3.5, 3.5);
    p.drawRect(QRectF(22.5, 31, 3, 8));
    return picture;
}

}  // namespace

Tfrm_Login::Tfrm_Login(TmySQLTable& tblLogin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      tblLogin_(tblLogin) {
    setObjectName(QStringLiteral("frm_Login"));
    setWindowTitle(U("Belépés azonosítás"));
    setModal(true);
    BuildUi();
    // The window is centred each time, so it keeps no position of its own.
    DialogBehaviour::Options options;
    options.RememberPosition = false;
    DialogBehaviour::Install(this, options);
}

void Tfrm_Login::BuildUi() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(PadlockPicture());
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* userLabel = new QLabel(U("Felhasználó"), this);
    auto* passwordLabel = new QLabel(U("Jelszó"), this);
    // Offers the code of the last signed-in user, converted to interface text.
    Edit1 = new QLineEdit(ToUi(AppState.LastUser), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(180);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    // Created after the edit, so that the dialog frees it after the edit.
    auto* starStyle = new StarPasswordStyle;
    starStyle->setParent(this);
    Edit2->setStyle(starStyle);
    userLabel->setBuddy(Edit1);
    passwordLabel->setBuddy(Edit2);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // OK is the default button, so Enter in either edit signs in; the other two buttons have
    // auto-default off, so taking the focus does not make them the default.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(U("Mégsem"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    NewPasswordBtn = new QPushButton(U("Új jelszó"), this);
    NewPasswordBtn->setObjectName(QStringLiteral("NewPasswordBtn"));
    NewPasswordBtn->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->setRowStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewPasswordBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, NewPasswordBtn);

    // Commands go through RunCommand, so a std::exception, such as the length_error
    // StoreOwnPassword can throw, is shown and the dialog stays open.
    connect(OKBtn, &QPushButton::clicked, this, [this] { RunCommand([this] { SignIn(); }, this); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(NewPasswordBtn, &QPushButton::clicked, this, [this] { RunCommand([this] { ChangeOwnPassword(); }, this); });
    Edit1->setFocus();
}

bool Tfrm_Login::CheckLogin() {
    if (!CheckCredentials(tblLogin_, FromUi(Edit1->text()), FromUi(Edit2->text()))) {
        // One message for both: it never tells which of the two was wrong.
        ShowError(Utf8ToCp1250("Érvénytelen felhasználó, vagy jelszó"), this);
        // The next try starts in the password field, its text selected, so
        // that typing replaces it.
        Edit2->setFocus(Qt::OtherFocusReason);
        Edit2->selectAll();
        return false;
    }
    // The row CheckCredentials located is still current here, so the rights come from the user
    // just checked.
    TakeOverSignedInUser(tblLogin_, AppState);
    return true;
}

void Tfrm_Login::SignIn() {
    if (!CheckLogin()) return;
    // Set before accept so that ShowLogin, reading SignedIn after the dialog returns, sees it.
    signedIn_ = true;
    accept();
}

void Tfrm_Login::ChangeOwnPassword() {
    // The old password must be right. CheckLogin also makes the user's row current, which
    // StoreOwnPassword writes into, and copies the rights into AppState, though signedIn_ stays
    // false and the dialog stays open.
    if (!CheckLogin()) return;
    std::string first;
    if (!InputQueryMasked(Utf8ToCp1250("Jelszó megadása"), Utf8ToCp1250("Add meg az új jelszót"), "", first)) return;
    // A password the column cannot hold is refused before it is asked again.
    const std::string refusal = NewPasswordRefusal(tblLogin_, first);
    if (!refusal.empty()) {
        ShowError(refusal, this);
        return;
    }
    std::string second;
    if (!InputQueryMasked(Utf8ToCp1250("Megerősítés"), Utf8ToCp1250("Add újra az új jelszót"), "", second)) return;
    // Compared byte for byte; any difference, letter case included, ends the command without
    // storing.
    if (first != second) {
        ShowError(Utf8ToCp1250("A megadott jelszavak nem egyezőek"), this);
        return;
    }
    // StoreOwnPassword checks the length again and throws rather than cut the text; the info box
    // only follows a completed store.
    StoreOwnPassword(tblLogin_, first);
    ShowInfo(Utf8ToCp1250("Jelszó változtatás kész."), this);
}

void Tfrm_Login::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres only on the first show, so a later show leaves the window where it is.
    if (centred_) return;
    centred_ = true;
    // adjustSize comes first so that rect() gives the final size: a 300 by 150 window on a 1920 by
    // 1040 free area moves to 810, 445. With no primary screen it is not moved.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool ShowLogin(TmySQLTable& tblLogin) {
    Tfrm_Login window(tblLogin);
    const bool closedWithOk = DialogSeam::Exec(window) == QDialog::Accepted;
    // Any close without signing in, by Mégsem, Esc or the close button, asks the application to
    // end, even after a password change.
    if (!window.SignedIn()) {
        // Queued: start-up runs before the event loop, and a quit asked for
        // then would be lost.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    // Accepted alone is not enough; true needs both the accepted close and signedIn_.
    return closedWithOk && window.SignedIn();
}
