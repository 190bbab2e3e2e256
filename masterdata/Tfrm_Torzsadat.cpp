/*
 * Gives a list window for any single code table named by the caller. The name column, key, query,
 * search and delete are all derived from the table name through CodeTableRules, and insert and
 * edit open EditCodeRow with the same table and caption. A "Kereső" action (Ctrl+F) moves the
 * focus to the search box. PickCode wraps a modal pick on the shared connection.
 */
#include "Tfrm_Torzsadat.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <stdexcept>

#include "CodeTableRules.h"
#include "CommandRunner.h"
#include "DataGrid.h"
#include "SharedConnection.h"
#include "Tfrm_Torzsadat_Szerkeszt.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "UiText.h"

Tfrm_Torzsadat::Tfrm_Torzsadat(TmySQLDatabase& database, const std::string& table, const std::string& caption,
                               bool pickMode, QWidget* parent)
    : ListWindow(database, parent), table_(table), caption_(caption) {
    // The name is checked before any query uses it; a rejected name throws from the constructor,
    // so no window is made.
    if (!IsPlainTableName(table)) throw std::invalid_argument("Not a code table: " + table);
    setObjectName(QStringLiteral("frm_Torzsadat"));
    setWindowTitle(ToUi(caption));
    SetTitle(caption + "  ");
    // The one column takes the grid's width less 44 pixels.
    SetColumns({{CodeNameField(table), caption, 100}}, 44);
    SetQueryLines(CodeQueryLines(table));
    SetBaseCondition(CodeBaseCondition());
    // The key column bears the table's own name.
    SetKeyField(table);
    SetSearchColumns(CodeNameField(table));
    SetSearchMode(SearchMode::Words);
    SetLocateField(CodeNameField(table));
    // The order stays by name: a title click only goes to the search box.
    SetSortMode(SortMode::None);
    SetSortField(CodeNameField(table));
    SetPickMode(pickMode);
    aUj->setText(U("Új sor"));

    aKereso = new QAction(U("Kereső"), this);
    aKereso->setObjectName(QStringLiteral("aKereso"));
    // A window-wide shortcut, so Ctrl+F works from any control in the window.
    aKereso->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    aKereso->setShortcutContext(Qt::WindowShortcut);
    addAction(aKereso);
    // Placed just before "Elfogad" on the toolbar.
    ToolBar()->insertAction(aElfogad, aKereso);
    ConnectCommand(aKereso, this, [this] { SearchEdit()->setFocus(Qt::ShortcutFocusReason); });

    DBGrid1()->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1()->addActions({aUj, aSzerkeszt, aTorol, aKereso, aElfogad, aBezar});
}

Variant Tfrm_Torzsadat::InsertRow() {
    const int id = EditCodeRow(-1, table_, caption_, this);
    return id == -1 ? Variant() : Variant(id);
}

Variant Tfrm_Torzsadat::EditRow(const Variant& key) {
    const int id = EditCodeRow(key.AsInt(), table_, caption_, this);
    return id == -1 ? Variant() : Variant(id);
}

// Unlike the payment methods list, the delete statement comes from CodeDeleteSql for this table
// and the row's key.
void Tfrm_Torzsadat::DeleteRow(const Variant& key) { Tbl().Database()->ExecuteSql(CodeDeleteSql(table_, key.AsInt())); }

int PickCode(int currentId, bool pickMode, const std::string& table, std::string& name, const std::string& caption,
             QWidget* parent) {
    Tfrm_Torzsadat window(SharedDatabase(), table, caption, pickMode, parent);
    // currentId is passed on as it stands, -1 included.
    window.Open(Variant(currentId));
    const int id = window.Pick();
    if (id != -1) name = window.Tbl().FieldByName(CodeNameField(table)).AsString();
    return id;
}
