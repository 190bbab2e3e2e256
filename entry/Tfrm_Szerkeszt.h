#pragma once
// The entry editor window (frm_Szerkeszt, "Szerkesztés"): one register entry
// in edit controls. "OK" asks about a duplicate invoice number on a new entry
// and saves; Ctrl+Enter saves without asking. The first save of a new entry
// takes its register number and id under the year's counter row
// (RegisterNumbering); a refused save is shown and the window stays open with
// the typed values. The attachment commands live in AttachmentPanel, which
// borrows the row through AttachmentHost.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "AttachmentPanel.h"
#include "EntryRecord.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TmySQLDatabase;

class Tfrm_Szerkeszt : public QDialog, public AttachmentHost {
    Q_OBJECT
public:
    // record: the new row with its pre-filled values, or the loaded entry.
    // numberingYear and proposedNumber matter for a new entry only.
    Tfrm_Szerkeszt(TmySQLDatabase& database, const EntryRecord& record, bool newEntry, int numberingYear,
                   int proposedNumber, QWidget* parent = nullptr);
    ~Tfrm_Szerkeszt() override;

    // EntryId: -1 until the row has been saved.
    int EntryId() const { return record_.Iktato > 0 ? record_.Iktato : -1; }
    bool NewEntryFlag() const { return newEntryFlag_; }
    // The row as the controls show it now.
    EntryRecord CurrentRecord() const;

    // "OK": duplicate question (new entries), save, close.
    void aOk();
    // Ctrl+Enter: save and close at once.
    void ConfirmAtOnce();

    // AttachmentHost
    std::string InvoiceNumber() const override;
    bool IsNewEntry() const override { return newEntryFlag_; }
    bool ConfirmInvoiceNumber() override;
    long long SaveRowForAttachment(bool clearNewEntryFlag) override;
    std::string StoredName() const override { return record_.Filenev; }
    void SetAttachment(const std::string& filenev, const std::string& origfilenev) override;
    void LockInvoiceNumber() override;

    QLineEdit* ed_Iktatoszam = nullptr;
    QLineEdit* ed_Alszam = nullptr;
    QRadioButton* rb_Bejovo = nullptr;
    QRadioButton* rb_Kimeno = nullptr;
    QLineEdit* ed_Tipus = nullptr;
    QComboBox* cb_Targy = nullptr;
    QDateEdit* dt_Datum = nullptr;
    QLineEdit* ed_Ugyintezo = nullptr;
    QLineEdit* ed_Ugyfel = nullptr;
    QLineEdit* ed_Szamlaszam = nullptr;
    QDateEdit* dt_Kiadva = nullptr;
    QDateEdit* dt_Fizhat = nullptr;
    QComboBox* cb_Penznem = nullptr;
    QLineEdit* ed_Szamlaertek = nullptr;
    QLineEdit* ed_Csoport = nullptr;
    QLineEdit* ed_Origfilenev = nullptr;
    QGroupBox* gb_Statusz = nullptr;
    QRadioButton* rb_Statusz[3] = {nullptr, nullptr, nullptr};
    QLineEdit* ed_Megjegyzes = nullptr;
    QDateEdit* dt_Telj = nullptr;
    QLineEdit* ed_Fiztip = nullptr;
    QPushButton* btnUgyfel = nullptr;
    QPushButton* btnUgyintezo = nullptr;
    QPushButton* btnTipus = nullptr;
    QPushButton* btnCsoport = nullptr;
    QPushButton* btnFiztip = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnMegsem = nullptr;

private:
    void BuildControls();
    void ShowRecord();
    QLineEdit* NameBox();
    QDateEdit* DatePicker(const std::optional<TDateTime>& value);
    QPushButton* PickerButton(QLineEdit* nameBox, std::optional<int>& key, const std::string& table);
    void Pick(QPushButton* button, QLineEdit* nameBox, std::optional<int>& key, const std::string& table);
    void FocusAfter(QWidget* widget);
    bool InvoiceNumberExists() const;
    // Writes the row (first save or update); errors propagate.
    void SaveRow(bool writeLog);
    // SaveRow for "OK": a refused save is shown and false comes back.
    bool SaveForOk();

    TmySQLDatabase& db_;
    EntryRecord record_;
    bool newEntryFlag_;
    int numberingYear_;
    int proposedNumber_;
    QString previousSubject_;
    QLabel* preview_ = nullptr;
    std::unique_ptr<AttachmentPanel> attachments_;
};
