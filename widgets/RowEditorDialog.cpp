/*
 * Keeps one table row in edit or insert mode for as long as the editor is shown. OpenRow positions
 * the row, and Bind copies column text into edits. "OK" runs Save, which checks, writes and posts.
 * saved_ decides whether reject and Run cancel the row's changes or keep them.
 */
#include "RowEditorDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <stdexcept>

#include "CodePage.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "TmySQLField.h"
#include "TmySQLTable.h"
#include "UiText.h"

RowEditorDialog::RowEditorDialog(TmySQLDatabase& database, const char* objectName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      tbl_(std::make_unique<TmySQLTable>("Tbl")) {
    setObjectName(QString::fromLatin1(objectName));
    setModal(true);
    tbl_->SetDatabase(&database);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(U("Mégsem"), this);
    cancel_->setObjectName(QStringLiteral("CancelBtn"));
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &RowEditorDialog::Save);
    connect(cancel_, &QPushButton::clicked, this, &RowEditorDialog::reject);
}

// Defined here, where TmySQLTable is a complete type, because the unique_ptr's deleter needs it.
RowEditorDialog::~RowEditorDialog() = default;

void RowEditorDialog::OpenRow(const std::string& table, const std::string& keyField, const Variant& key,
                              const std::string& indexFieldNames) {
    keyField_ = keyField;
    tbl_->SetTableName(table);
    if (!indexFieldNames.empty()) tbl_->SetIndexFieldNames(indexFieldNames);
    tbl_->Open();
    // A NULL key means a new row; any other key must be found by Locate.
    inserting_ = key.IsNull();
    if (inserting_) {
        tbl_->Insert();
        return;
    }
    if (!tbl_->Locate(keyField, key))
        throw std::runtime_error(Utf8ToCp1250("A szerkesztendő sor már nem létezik: ") + key.AsString());
    tbl_->Edit();
}

void RowEditorDialog::Bind(QLineEdit* edit, const std::string& fieldName) {
    TField field = tbl_->FieldByName(fieldName);
    // Only string columns with a positive size limit the edit; other column types leave its length
    // open.
    if (field.DataType() == TFieldType::ftString && field.Size() > 0) edit->setMaxLength(field.Size());
    // loaded keeps the text as it was shown, so WriteEdits can tell which columns the user
    // changed.
    Binding binding{edit, fieldName, field.AsString()};
    edit->setText(ToUi(binding.loaded));
    edit->setCursorPosition(0);
    bindings_.push_back(std::move(binding));
}

QHBoxLayout* RowEditorDialog::ButtonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    return row;
}

void RowEditorDialog::FinishLayout() {
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    DialogBehaviour::Install(this);
}

void RowEditorDialog::WriteEdits() {
    for (const Binding& b : bindings_) {
        const std::string text = FromUi(b.edit->text());
        TField field = tbl_->FieldByName(b.fieldName);
        // A new row takes every column, so that even an empty one is
        // written; an edited row only what changed, so an untouched NULL
        // stays NULL. A value taken by a refused save and typed back since
        // is changed again.
        if (inserting_ || text != b.loaded || field.AsString() != text) field.SetAsString(text);
    }
}

void RowEditorDialog::Save() {
    if (!CanSave()) return;
    try {
        WriteEdits();
        tbl_->Post();
    } catch (const std::exception& e) {
        ReportPostError(e.what());
        return;
    }
    saved_ = true;
    accept();
}

void RowEditorDialog::reject() {
    // After a save the row is already posted, so only an unsaved, open table is cancelled.
    if (!saved_ && tbl_->Active()) tbl_->Cancel();
    QDialog::reject();
}

bool RowEditorDialog::Run() {
    const bool accepted = DialogSeam::Exec(*this) == QDialog::Accepted;
    // Any ending other than Accepted without a save cancels the row here too, whichever way the
    // dialog closed.
    if (!accepted && !saved_ && tbl_->Active()) tbl_->Cancel();
    return accepted && saved_;
}

Variant RowEditorDialog::SavedKey() const {
    // Without a save, or with a closed or empty table, the result is NULL. Otherwise the key field
    // is read from the table's current row.
    if (!saved_ || !tbl_->Active() || tbl_->IsEmpty()) return {};
    return tbl_->FieldByName(keyField_).Value();
}
