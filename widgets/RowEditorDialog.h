#pragma once
// What the master-data editors share: a table dataset Tbl on one table with
// the row being edited or inserted, line edits bound to its columns, "OK"
// and "Mégsem", and the dialog behaviour (focus colour, Enter moves on,
// Ctrl+Enter presses "OK", Esc, font size, remembered position).
//
// "OK" writes the edits into the row and posts it while the editor is still
// open: a refused save leaves the editor open with everything typed, so the
// user can correct it and try again. How the refusal is shown is the
// concrete editor's choice (ReportPostError).
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "Variant.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TmySQLDatabase;
class TmySQLTable;

class RowEditorDialog : public QDialog {
    Q_OBJECT
public:
    ~RowEditorDialog() override;

    TmySQLTable& Tbl() { return *tbl_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    bool Inserting() const { return inserting_; }

    // Shows the editor modally (through the dialog seam). True when the row
    // was saved; otherwise its changes are cancelled.
    bool Run();
    // The key of the saved row (NULL before a save).
    Variant SavedKey() const;

    // Closing without "OK" cancels the row's changes.
    void reject() override;

protected:
    RowEditorDialog(TmySQLDatabase& database, const char* objectName, QWidget* parent);

    // Opens Tbl on table (ordered by indexFieldNames when given) and inserts
    // a row when key is NULL, or puts the row whose keyField is key into
    // edit mode. A key that is no longer there is an error: editing some
    // other row in its place would overwrite it.
    void OpenRow(const std::string& table, const std::string& keyField, const Variant& key,
                 const std::string& indexFieldNames = {});
    // Shows the column's value in the edit and writes it back on "OK"; the
    // edit takes at most as many characters as the column holds.
    void Bind(QLineEdit* edit, const std::string& fieldName);
    // "OK" and "Mégsem", right-aligned.
    QHBoxLayout* ButtonRow();
    // Installs the dialog behaviour; call once the controls exist.
    void FinishLayout();

    // A check before anything is written; false keeps the editor open (the
    // check tells the user why).
    virtual bool CanSave() { return true; }
    // Tells the user why the server refused the row.
    virtual void ReportPostError(const std::string& message) = 0;

private:
    struct Binding {
        QLineEdit* edit;
        std::string fieldName;
        std::string loaded;  // the text shown when the row was opened
    };
    void Save();
    void WriteEdits();

    std::unique_ptr<TmySQLTable> tbl_;
    std::vector<Binding> bindings_;
    std::string keyField_;
    bool inserting_ = false;
    bool saved_ = false;
    QPushButton* ok_;
    QPushButton* cancel_;
};
