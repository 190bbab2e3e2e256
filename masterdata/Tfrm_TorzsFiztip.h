#pragma once
// The payment methods list (frm_TorzsFiztip, "Fizetési típusok") over the
// view vw_fiztip: browse, search by name, sort by a column title, pick one
// (pick mode) and, for a user holding torzsszerkeszt, add, edit and delete
// by marking. The three yes/no columns are drawn as tick pictures.
#include <string>

#include "ListWindow.h"

class TickCellDelegate;

class Tfrm_TorzsFiztip : public ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_TorzsFiztip(TmySQLDatabase& database, QWidget* parent = nullptr);

    TickCellDelegate* TickDelegate() const { return tickDelegate_; }

protected:
    Variant InsertRow() override;
    Variant EditRow(const Variant& key) override;
    void DeleteRow(const Variant& key) override;
    bool MaintenanceAllowed() const override;

private:
    // After an editor saved: the search is emptied so the saved row shows.
    Variant AfterEditor(int savedId);

    TickCellDelegate* tickDelegate_ = nullptr;
};

// Shows the payment methods on the shared connection, positioned on
// currentId (the first row when it is not listed). In pick mode "Elfogad"
// returns the chosen fiztip and passes its fiztip_nev back in name; -1
// otherwise (name untouched).
int PickPaymentMethod(int currentId, bool pickMode, std::string& name);
