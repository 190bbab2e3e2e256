#pragma once
// The first-run dialog "Adatbázis beállítás": the six values of the first
// connection. "Kapcsolat tesztelése" tries them on the private Db1 and enables
// "Rendben" once a connection opened; Ctrl+Enter confirms without a test.
// Neither a test nor a confirmation takes a field holding a ";" or a control
// character, or a port ParsePort refuses: stored, such a connection could
// never be opened again. Confirming writes ConStr1 before the window closes,
// so a configuration file that cannot be written is said and the window
// stays open. The position is remembered in section frm_Init.
#include <QDialog>
#include <string>

#include "ConnectionString.h"
#include "TmySQLDatabase.h"

class QLineEdit;
class QPushButton;

class Tfrm_Init : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Init(QWidget* parent = nullptr);
    ~Tfrm_Init() override;

    // database;host;port;user;password;display name, as typed.
    std::string ConnectionString() const;

    // Confirms: refuses fields that cannot be stored (said, the window stays
    // open), writes ConStr1 and closes; a write that fails is said and the
    // window stays open.
    void accept() override;

    QLineEdit* edHost = nullptr;
    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* edDatabase = nullptr;
    QLineEdit* edDisplayName = nullptr;
    QLineEdit* edPort = nullptr;
    QPushButton* btnTest = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    ::ConnectionString Fields() const;
    // Shows the refusal of the typed fields; true when there is none.
    bool fieldsAccepted();
    void testConnection();
    QLineEdit* addField(class QFormLayout* form, const char* label);

    TmySQLDatabase Db1{"Db1"};
};

// Runs the dialog; on confirmation writes the connection string scrambled as
// ConStr1 of section Adatbazis (replacing any value), makes it
// AppState.ConnectionString and returns true. False when cancelled; nothing
// is written then.
bool FirstRunSetup();
