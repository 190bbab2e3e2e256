/*
 * Sets up the clients list on the ListWindow machinery. The query, base condition and search
 * columns come from ClientRules; insert and edit go through EditClient and return the saved key so
 * the list can position on it, or an empty Variant when cancelled. Deleting goes through
 * DeleteClientIfUnused. PickClient wraps a modal pick on the shared connection.
 */
#include "Tfrm_TorzsUgyfel.h"

#include <QAction>

#include "ClientRules.h"
#include "CodePage.h"
#include "DataGrid.h"
#include "MessageBoxes.h"
#include "SharedConnection.h"
#include "Tfrm_TorzsUgyfel_Szerkeszt.h"
#include "TmySQLQuery.h"
#include "UiText.h"

Tfrm_TorzsUgyfel::Tfrm_TorzsUgyfel(TmySQLDatabase& database, const std::string& caption, bool pickMode, QWidget* parent)
    : ListWindow(database, parent) {
    setObjectName(QStringLiteral("frm_TorzsUgyfel"));
    setWindowTitle(ToUi(caption));
    SetTitle(Utf8ToCp1250("Ügyfelek"));
    SetColumns({{"ugyfel_nev", Utf8ToCp1250("Ügyfél"), 30},
                {"ui", Utf8ToCp1250("Ügyintéző"), 30},
                {"cimstr", Utf8ToCp1250("Cím"), 20},
                {"telefon", "Telefon", 20}},
               40);
    SetQueryLines(ClientQueryLines());
    SetBaseCondition(ClientBaseCondition());
    SetKeyField("ugyfel");
    SetSearchColumns(ClientSearchColumns());
    SetSearchMode(SearchMode::WholeText);
    SetSortMode(SortMode::OrderByLine);
    SetSortField("ugyfel_nev");
    SetRefreshCommand(true);
    SetPickMode(pickMode);
    aUj->setText(U("Új sor"));
    aTorol->setText(U("Sor törlése"));
    // The grid's right-click menu lists the actions added below, in that order.
    DBGrid1()->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1()->addActions({aFrissit, aUj, aSzerkeszt, aTorol, aElfogad, aBezar});
}

Variant Tfrm_TorzsUgyfel::InsertRow() {
    const int id = EditClient(-1, this);
    // -1 means the editor was cancelled, and the empty Variant leaves the list as it was.
    return id == -1 ? Variant() : Variant(id);
}

Variant Tfrm_TorzsUgyfel::EditRow(const Variant& key) {
    const int id = EditClient(key.AsInt(), this);
    return id == -1 ? Variant() : Variant(id);
}

void Tfrm_TorzsUgyfel::DeleteRow(const Variant& key) {
    // Entries would lose their partner for good: a used client stays.
    const int entries = DeleteClientIfUnused(*Tbl().Database(), key.AsInt());
    if (entries > 0) ShowError(ClientInUseMessage(entries), this);
}

int PickClient(int currentId, bool pickMode, std::string& name, const std::string& caption, QWidget* parent) {
    Tfrm_TorzsUgyfel window(SharedDatabase(), caption, pickMode, parent);
    // Any id of 0 or less opens on the first row, not only -1.
    window.Open(currentId > 0 ? Variant(currentId) : Variant());
    const int id = window.Pick();
    if (id != -1) name = window.Tbl().FieldByName("ugyfel_nev").AsString();
    return id;
}
