#pragma once
// The first-run dialog "Adatbázis beállítás": the six values of the first
// connection. "Kapcsolat tesztelése" tries them on the private Db1 and enables
// "Rendben" once a connection opened; Ctrl+Enter confirms without a test.
// The position is remembered in section frm_Init.
#include <QDialog>
#include <string>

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
    void testConnection();
    QLineEdit* addField(class QFormLayout* form, const char* label);

    TmySQLDatabase Db1{"Db1"};
};

// Runs the dialog; on confirmation writes the connection string scrambled as
// ConStr1 of section Adatbazis (replacing any value), makes it
// AppState.ConnectionString and returns true. False when cancelled; nothing
// is written then.
bool FirstRunSetup();
