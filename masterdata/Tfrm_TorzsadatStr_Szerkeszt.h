#pragma once
// The editor of one row of a text-keyed code table: the code (typed by the
// user, editable on an existing row too) and the name. "OK" saves at once;
// a refused save ("Hibás adat megadás: " and the server's text, for example
// an existing code) keeps the editor open with the typed values.
#include <string>

#include "RowEditorDialog.h"

class QLabel;
class QLineEdit;

class Tfrm_TorzsadatStr_Szerkeszt : public RowEditorDialog {
    Q_OBJECT
public:
    Tfrm_TorzsadatStr_Szerkeszt(TmySQLDatabase& database, const std::string& table, const std::string& caption,
                                QWidget* parent = nullptr);

    // Opens the row key ("" : a new one) for editing.
    void Prepare(const std::string& key);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the code
    QLineEdit* Edit2 = nullptr;  // the name

protected:
    bool CanSave() override;
    void ReportPostError(const std::string& message) override;

private:
    std::string table_;
};

// Edits the row key of table, or creates one when key is empty; caption is
// the list window's. savedKey receives the saved row's key, or "" when
// cancelled. Works on the shared connection.
void EditStrCodeRow(const std::string& key, const std::string& table, std::string& savedKey, const std::string& caption,
                    QWidget* parent = nullptr);
