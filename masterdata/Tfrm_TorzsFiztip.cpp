/*
 * Sets up the payment methods list on the ListWindow machinery and supplies its maintenance
 * actions. The constructor fixes the columns, query, key, search and sort fields; inserting and
 * editing open the editor through EditPaymentMethod and hand the saved key back, so the list can
 * position on that row. Deleting only marks the row in fiztip. PickPaymentMethod wraps a modal
 * pick on the shared connection.
 */
#include "Tfrm_TorzsFiztip.h"

#include <QAction>
#include <QLineEdit>

#include "AppState.h"
#include "CodePage.h"
#include "DataGrid.h"
#include "SharedConnection.h"
#include "SqlLiteral.h"
#include "Tfrm_TorzsFiztip_Szerkeszt.h"
#include "TickCellDelegate.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

// The picture sits this far right of the cell's left edge.
constexpr int kTickOffset = 32;

}  // namespace

Tfrm_TorzsFiztip::Tfrm_TorzsFiztip(TmySQLDatabase& database, QWidget* parent) : ListWindow(database, parent) {
    setObjectName(QStringLiteral("frm_TorzsFiztip"));
    setWindowTitle(U("Fizetési típusok"));
    SetTitle(Utf8ToCp1250("Fizetési módok"));
    const ColumnAlignment right = ColumnAlignment::Right;
    // The name takes the grid width less 364 pixels, the others 80 each.
    SetColumns({{"fiztip_nev", Utf8ToCp1250("Fizetési mód"), 100},
                {"fizhat", Utf8ToCp1250("Fiz.határidő"), 0, 80, right},
                {"fizetve", Utf8ToCp1250("Fizetve?"), 0, 80},
                {"vanpenztarbiz", Utf8ToCp1250("Pénztárbiz.?"), 0, 80},
                {"kellkerek", Utf8ToCp1250("Kerekítés?"), 0, 80}},
               44);
    SetQueryLines({"SELECT * FROM vw_fiztip", "WHERE fiztip > 0", "ORDER BY fiztip_nev;"});
    SetBaseCondition("(fiztip > 0)");
    SetKeyField("fiztip");
    SetSearchColumns("fiztip_nev");
    // A search positions by the name whatever the sort column is.
    SetLocateField("fiztip_nev");
    SetSortField("fiztip_nev");
    aUj->setText(U("Új sor"));

    // The delegate is parented to the window, so it is freed with it. Columns 2, 3 and 4 are
    // fizetve, vanpenztarbiz and kellkerek, counted from 0 in the SetColumns order.
    tickDelegate_ = new TickCellDelegate(kTickOffset, this);
    tickDelegate_->SetTickColumns({2, 3, 4});
    DBGrid1()->setItemDelegate(tickDelegate_);
}

bool Tfrm_TorzsFiztip::MaintenanceAllowed() const { return AppState.torzsszerkeszt; }

Variant Tfrm_TorzsFiztip::AfterEditor(int savedId) {
    // -1 from the editor means it was cancelled; the empty Variant leaves the list as it was.
    if (savedId == -1) return {};
    SearchEdit()->clear();
    return Variant(savedId);
}

Variant Tfrm_TorzsFiztip::InsertRow() { return AfterEditor(EditPaymentMethod(-1)); }

Variant Tfrm_TorzsFiztip::EditRow(const Variant& key) { return AfterEditor(EditPaymentMethod(key.AsInt())); }

void Tfrm_TorzsFiztip::DeleteRow(const Variant& key) {
    // The row is marked torolve = 'I' rather than removed; the editor opens only rows with torolve
    // = 'N', so a marked row can no longer be edited.
    Tbl().Database()->ExecuteSql("UPDATE fiztip SET torolve = 'I' WHERE fiztip = " + SqlInt(key) + ";");
}

int PickPaymentMethod(int currentId, bool pickMode, std::string& name) {
    Tfrm_TorzsFiztip window(SharedDatabase());
    window.SetPickMode(pickMode);
    // -1 means no row to position on, and the empty Variant opens on the first row.
    window.Open(currentId == -1 ? Variant() : Variant(currentId));
    const int picked = window.Pick();
    // The name is read from the list's current row, and only when a row was picked.
    if (picked != -1) name = window.Tbl().FieldByName("fiztip_nev").AsString();
    return picked;
}
