#pragma once
// The payment method editor (frm_TorzsFiztip_Szerkeszt, "Fizetési típus
// szerkesztése") over the table fiztip, its live rows only (torolve = 'N').
// A new row starts with the values of InitNewPaymentMethod. "OK" and
// Ctrl+Enter refuse a row without a NAV code; otherwise they write the row
// (the key of a new row is the highest + 1, a method paid at once gets no
// term) and close. A refused write leaves the window open with what was
// typed.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "TmySQLTable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TmySQLDatabase;

class Tfrm_TorzsFiztip_Szerkeszt : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_TorzsFiztip_Szerkeszt(TmySQLDatabase& database, QWidget* parent = nullptr);
    ~Tfrm_TorzsFiztip_Szerkeszt() override;

    // Opens the table and starts a new row (id -1) or edits the row with the
    // id. False when that row is not a live payment method (deleted or gone
    // meanwhile); nothing is put into edit mode then.
    bool OpenRow(int id);
    // The key of the row written by "OK"; -1 before.
    int SavedId() const { return savedId_; }

    QLineEdit* EditNev = nullptr;        // fiztip_nev
    QLineEdit* EditFizhat = nullptr;     // fizhat
    QCheckBox* CheckFizetve = nullptr;   // fizetve
    QCheckBox* CheckPenztar = nullptr;   // vanpenztarbiz
    QCheckBox* CheckKerekit = nullptr;   // kellkerek
    QCheckBox* CheckCsekkes = nullptr;   // csekkes
    QCheckBox* CheckPtgszlah = nullptr;  // ptgszlah
    QComboBox* ComboNav = nullptr;       // dorsa
    TmySQLTable& Tbl() { return tbl_; }

    // Esc, "Mégsem" and the frame: the row is given up.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void ShowRow();
    void WriteControls();
    // The yes/no columns and their check boxes.
    std::vector<std::pair<const char*, QCheckBox*>> FlagBoxes() const;
    void Confirm();

    TmySQLTable tbl_{"Tbl"};
    bool newRow_ = false;
    int savedId_ = -1;
};

// Edits the payment method with the id, or creates one for -1, on the
// shared connection. Returns the saved fiztip, or -1 when cancelled.
int EditPaymentMethod(int id);
