/*
 * Builds the list window for a text-keyed code table on top of ListWindow. The constructor refuses
 * a table name unfit for statement text, then passes the base window the query, search, sort and
 * key settings, all derived from the table name by the code-table rules, and adds the "Másol"
 * command. Inserting and editing go through EditStrCodeRow, whose saved key is returned to the
 * base window, or a null Variant when nothing was saved. Deleting runs a statement on the list's
 * own connection. PickStrCode runs the window modally on the shared connection and reads the
 * chosen key and name from its current row.
 */
#include "Tfrm_TorzsadatStr.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolBar>
#include <stdexcept>

#include "CodePage.h"
#include "CodeTableRules.h"
#include "CommandRunner.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "SharedConnection.h"
#include "Tfrm_TorzsadatStr_Szerkeszt.h"
#include "TmySQLDatabase.h"
#include "TmySQLQuery.h"
#include "UiText.h"

Tfrm_TorzsadatStr::Tfrm_TorzsadatStr(TmySQLDatabase& database, const std::string& table, const std::string& caption,
                                     bool pickMode, QWidget* parent)
    : ListWindow(database, parent), table_(table), caption_(caption) {
    // The table name goes unquoted into the query, search and delete texts, so a name that is not
    // plain is refused before any of them is built.
    if (!IsPlainTableName(table)) throw std::invalid_argument("Not a code table: " + table);
    setObjectName(QStringLiteral("frm_TorzsadatStr"));
    setWindowTitle(ToUi(caption));
    SetTitle(caption + "  ");
    // 20 % and 80 % of the grid's width less 40 pixels.
    SetColumns({{table, Utf8ToCp1250("kód"), 20}, {CodeNameField(table), caption, 80}}, 40);
    SetQueryLines(StrCodeQueryLines(table));
    SetBaseCondition(StrCodeBaseCondition(table));
    SetKeyField(table);
    SetSearchColumns(StrCodeSearchColumns(table));
    SetSearchMode(SearchMode::Words);
    SetLocateField(table);
    // The sort field is the key column, which is also the ORDER BY column of the query lines, so
    // the first listing comes in code order.
    SetSortMode(SortMode::OrderByLine);
    SetSortField(table);
    SetPickMode(pickMode);
    aUj->setText(U("Új sor"));

    aMasol = new QAction(U("Másol"), this);
    aMasol->setObjectName(QStringLiteral("aMasol"));
    aMasol->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    aMasol->setShortcutContext(Qt::WindowShortcut);
    addAction(aMasol);
    ToolBar()->insertAction(aElfogad, aMasol);
    ConnectCommand(aMasol, this, [this] { Copy(); });
    // The column is recorded on each press so that CopyColumn can use the column last clicked.
    // Before the first press it stays -1.
    connect(DBGrid1(), &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { lastClickedColumn_ = index.column(); });

    // With this policy the grid's right-click menu lists the actions added to the grid, in the
    // order they were added.
    DBGrid1()->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1()->addActions({aUj, aSzerkeszt, aTorol, aMasol, aElfogad, aBezar});
}

// Before any click, this falls back to the model position of the sort field. A negative result
// makes Copy do nothing.
int Tfrm_TorzsadatStr::CopyColumn() {
    if (lastClickedColumn_ >= 0) return lastClickedColumn_;
    return Model().ColumnOfField(SortField());
}

void Tfrm_TorzsadatStr::Copy() {
    // The search box is checked before the grid. With the box focused but nothing selected, the
    // clipboard is left as it was. With neither widget focused, the shortcut does nothing.
    if (SearchEdit()->hasFocus()) {
        if (SearchEdit()->hasSelectedText()) QApplication::clipboard()->setText(SearchEdit()->selectedText());
        return;
    }
    if (!DBGrid1()->hasFocus()) return;
    const int row = Model().CurrentRow();
    const int column = CopyColumn();
    if (row < 0 || column < 0) return;
    // The model's text is passed through ToUi before it goes to the clipboard.
    QApplication::clipboard()->setText(ToUi(Model().DisplayText(row, column)));
}

// An empty saved key means the editor was left without saving, and the null Variant tells the base
// window that nothing was saved.
Variant Tfrm_TorzsadatStr::InsertRow() {
    std::string saved;
    EditStrCodeRow("", table_, saved, caption_, this);
    return saved.empty() ? Variant() : Variant(saved);
}

Variant Tfrm_TorzsadatStr::EditRow(const Variant& key) {
    std::string saved;
    EditStrCodeRow(key.AsString(), table_, saved, caption_, this);
    return saved.empty() ? Variant() : Variant(saved);
}

void Tfrm_TorzsadatStr::DeleteRow(const Variant& key) {
    // StrCodeDeleteSql quotes the key with SqlQuote. The statement runs on the list dataset's
    // connection, not the shared one.
    Tbl().Database()->ExecuteSql(StrCodeDeleteSql(table_, key.AsString()));
}

bool PickStrCode(const std::string& currentKey, bool pickMode, const std::string& table, std::string& key,
                 std::string& name, const std::string& caption, QWidget* parent) {
    Tfrm_TorzsadatStr window(SharedDatabase(), table, caption, pickMode, parent);
    // An empty currentKey opens the window with a null Variant, so the first row becomes current.
    window.Open(currentKey.empty() ? Variant() : Variant(currentKey));
    // key is cleared before the modal run, so a cancelled pick returns false with key empty and
    // name untouched.
    key.clear();
    if (!window.ShowModal()) return false;
    key = window.CurrentKey().AsString();
    // The name is read from the list's current row after the modal run and before the window is
    // destroyed at the end of this function.
    name = window.Tbl().FieldByName(CodeNameField(table)).AsString();
    return true;
}
