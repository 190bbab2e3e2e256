#pragma once
// The entry editor window (frm_Szerkeszt, "Szerkesztés"): one register entry
// in edit controls. "OK" asks about a duplicate invoice number on a new entry
// and saves; Ctrl+Enter saves without asking. The first save of a new entry
// takes its register number and id under the year's counter row
// (RegisterNumbering); later saves write only the columns the user changed,
// so what another workstation changed meanwhile stays. A refused save (an
// amount or date that cannot be read, a status step without the right, an
// entry deleted meanwhile, a server error) is shown and the window stays open
// with the typed values. The status group steps the status by the rules and
// through the same call as the register's status commands. The attachment
// commands live in AttachmentPanel, which borrows the row through
// AttachmentHost.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "AttachmentPanel.h"
#include "DateField.h"
#include "EntryRecord.h"

class QComboBox;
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
    // The row as the controls show it now (statusz as last saved: it changes
    // only through a status step). Throws std::runtime_error (Hungarian) for
    // an amount or a date that cannot be read.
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
    DateField* dt_Datum = nullptr;
    QLineEdit* ed_Ugyintezo = nullptr;
    QLineEdit* ed_Ugyfel = nullptr;
    QLineEdit* ed_Szamlaszam = nullptr;
    DateField* dt_Kiadva = nullptr;
    DateField* dt_Fizhat = nullptr;
    QComboBox* cb_Penznem = nullptr;
    QLineEdit* ed_Szamlaertek = nullptr;
    QLineEdit* ed_Csoport = nullptr;
    QLineEdit* ed_Origfilenev = nullptr;
    QGroupBox* gb_Statusz = nullptr;
    QRadioButton* rb_Statusz[3] = {nullptr, nullptr, nullptr};
    QLineEdit* ed_Megjegyzes = nullptr;
    DateField* dt_Telj = nullptr;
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
    DateField* DatePicker(const char* caption, const std::optional<TDateTime>& value);
    // Enables the status buttons the user may step to from the saved status.
    void EnableStatusSteps();
    // The status the group asks for, 0 when none or the workflow is off.
    int ChosenStatus() const;
    // Checks the chosen status step against the rules; true when the save may
    // go on (a refusal is shown, a question asked). step gets the target, 0
    // for no step.
    bool AcceptStatusStep(int& step);
    // Everything "OK" and Ctrl+Enter share after the duplicate question.
    void SaveAndClose();
    QPushButton* PickerButton(QLineEdit* nameBox, std::optional<int>& key, const std::string& table);
    void Pick(QPushButton* button, QLineEdit* nameBox, std::optional<int>& key, const std::string& table);
    void FocusAfter(QWidget* widget);
    bool InvoiceNumberExists() const;
    // Writes the row (first save or update), then the status step (0: none);
    // errors propagate.
    void SaveRow(bool writeLog, int statusStep);

    TmySQLDatabase& db_;
    EntryRecord record_;  // the row with the picked keys and the attachment
    EntryRecord saved_;   // the row as loaded or last written
    bool newEntryFlag_;
    int numberingYear_;
    int proposedNumber_;
    QString previousSubject_;
    QString shownAmount_;  // the amount's text as last shown
    QLabel* preview_ = nullptr;
    std::unique_ptr<AttachmentPanel> attachments_;
};
