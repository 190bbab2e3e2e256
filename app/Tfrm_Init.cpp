/*
 * Collects the six values of the first connection. Fields gathers the edits into a
 * ConnectionString: its Refusal text gates both the test and the confirmation, and its
 * FirstRunText is the string that is probed, stored and returned. testConnection probes on the
 * private Db1, which the destructor closes, and enables Rendben on success. accept writes the
 * string as entry 1 before closing, and FirstRunSetup copies it into AppState.
 */
#include "Tfrm_Init.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "AppState.h"
#include "CodePage.h"
#include "ConnectionList.h"
#include "ConnectionSetup.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "MessageBoxes.h"
#include "ProgramFolders.h"
#include "UiText.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

Tfrm_Init::Tfrm_Init(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Init");
    setWindowTitle(Text("Adatbázis beállítás"));

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    edHost = addField(form, "Kiszolgáló (webszerver) név, vagy IP cím");
    edUser = addField(form, "Felhasználó");
    edPassword = addField(form, "Jelszó");
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    edDatabase = addField(form, "Tárhely, vagy adatbázis neve");
    edDisplayName = addField(form, "Adatbázis megjelenített neve");
    edPort = addField(form, "Port");
    // Prefilled with 3306, the usual MySQL port.
    edPort->setText("3306");

    btnTest = new QPushButton(Text("Kapcsolat tesztelése"), this);
    btnOk = new QPushButton(Text("Rendben"), this);
    btnOk->setEnabled(false);
    btnCancel = new QPushButton(Text("Mégsem"), this);
    connect(btnTest, &QPushButton::clicked, this, &Tfrm_Init::testConnection);
    connect(btnOk, &QPushButton::clicked, this, &Tfrm_Init::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnTest);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setFixedWidth(360);

    DialogBehaviour::Options options;
    options.Confirm = [this] { accept(); };  // confirmed as typed, without a test
    DialogBehaviour::Install(this, options);
    edHost->setFocus();
}

Tfrm_Init::~Tfrm_Init() { Db1.Close(); }

// Each edit gets the dialog as parent and is added as a wrapped row, with the label above its
// field.
QLineEdit* Tfrm_Init::addField(QFormLayout* form, const char* label) {
    auto* edit = new QLineEdit(this);
    form->addRow(Text(label), edit);
    return edit;
}

::ConnectionString Tfrm_Init::Fields() const {
    ::ConnectionString fields;
    // FromUi turns the typed texts into program text, the form in which the connection string is
    // stored.
    fields.Database = FromUi(edDatabase->text());
    fields.Host = FromUi(edHost->text());
    fields.Port = FromUi(edPort->text());
    fields.User = FromUi(edUser->text());
    fields.Password = FromUi(edPassword->text());
    fields.DisplayName = FromUi(edDisplayName->text());
    return fields;
}

std::string Tfrm_Init::ConnectionString() const { return Fields().FirstRunText(); }

bool Tfrm_Init::fieldsAccepted() {
    const std::string refusal = Fields().Refusal();
    if (refusal.empty()) return true;
    ShowError(refusal, this);
    return false;
}

void Tfrm_Init::testConnection() {
    // When the fields are refused, the refusal is shown and nothing is probed, so Db1 never opens
    // with such values.
    if (!fieldsAccepted()) return;
    const ConnectionProbeResult result = ProbeConnection(Db1, ConnectionString());
    // On success Rendben is enabled and focused; a bad port shows its message as it is, and any
    // other failure shows it after "Hiba: ".
    if (result.ok()) {
        btnOk->setEnabled(true);
        btnOk->setFocus();
    } else if (result.kind == ConnectionProbeResult::BadPort) {
        ShowError(result.message, this);
    } else {
        ShowError(Utf8ToCp1250("Hiba: ") + result.message, this);
    }
}

void Tfrm_Init::accept() {
    // Checked again here because Ctrl+Enter reaches accept without any test.
    if (!fieldsAccepted()) return;
    try {
        // Written before QDialog::accept, so the dialog closes only once the value is in the file.
        WriteStoredConnection(IniFile(IniPath()), 1, ConnectionString());
    } catch (const std::exception& e) {
        // The window stays open: the user can leave it, have the folder made
        // writable and confirm again, instead of the program ending.
        ShowError(Utf8ToCp1250("A kapcsolat adatai nem menthetők.\r\n") + e.what(), this);
        return;
    }
    QDialog::accept();
}

bool FirstRunSetup() {
    Tfrm_Init dialog;
    if (DialogSeam::Exec(dialog) != QDialog::Accepted) return false;
    // Read after Exec returns while the dialog still exists, so this is the same string that was
    // written.
    AppState.ConnectionString = dialog.ConnectionString();
    return true;
}
