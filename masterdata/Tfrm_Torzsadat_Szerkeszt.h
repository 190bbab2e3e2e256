#pragma once
// The editor of one row of an integer-keyed code table: the name, and the
// key as a small text (empty for a new row, whose key the server assigns).
// A refused save shows the error and keeps the editor open with the typed
// name, like the currency editor does.
#include <string>

#include "RowEditorDialog.h"

class QLabel;
class QLineEdit;

class Tfrm_Torzsadat_Szerkeszt : public RowEditorDialog {
    Q_OBJECT
public:
    Tfrm_Torzsadat_Szerkeszt(TmySQLDatabase& database, const std::string& table, const std::string& caption,
                             QWidget* parent = nullptr);

    // Opens the row id (-1: a new one) for editing.
    void Prepare(int id);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the name
    QLabel* KeyText = nullptr;   // the key

protected:
    void ReportPostError(const std::string& message) override;

private:
    std::string table_;
};

// Edits the row id of table, or creates one when id is -1; caption is the
// list window's. The saved row's key (0 when it reads as NULL), or -1 when
// cancelled. Works on the shared connection.
int EditCodeRow(int id, const std::string& table, const std::string& caption, QWidget* parent = nullptr);
