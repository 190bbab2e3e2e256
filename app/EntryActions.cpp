/*
 * Builds the "Új", "Szerkeszt" and "Megnéz" actions on the register view and wires each through
 * ConnectCommand. The new and edit commands first check their right, then run the entry editor,
 * then re-read the register, put the cursor on the entry and refresh the totals. Activating a
 * register row triggers the edit action.
 */
#include "EntryActions.h"

#include <QAction>
#include <QWidget>

#include "AppState.h"
#include "AttachmentViewer.h"
#include "CommandRunner.h"
#include "EntryEditing.h"
#include "RegisterView.h"
#include "Rights.h"
#include "TmySQLQuery.h"

namespace {

QAction* MakeAction(RegisterView& view, QWidget* owner, const char* name, const char* caption,
                    const QKeySequence& shortcut) {
    auto* action = new QAction(QString::fromUtf8(caption), owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setStatusTip(action->text());
    // Shortcuts work only on actions of a shown widget: the view is one.
    view.addAction(action);
    return action;
}

void NewEntry(RegisterView& view, QWidget* owner) {
    if (!RequireRight(AppState.canins, owner)) return;
    // The register and totals are refreshed for every id the editor reports, but only a positive
    // id is located.
    NewEntries(
        view.Direction(),
        [&view](int id) {
            view.RefreshRegister();
            if (id > 0) view.LocateEntry(id);
            view.RefreshTotals();
        },
        owner);
}

void EditCurrentEntry(RegisterView& view, QWidget* owner) {
    if (!RequireRight(AppState.canedit, owner)) return;
    const std::optional<RegisterEntry> entry = view.CurrentEntry();
    // Without a current entry, nothing happens.
    if (!entry) return;
    // The id is kept so the cursor can be put back on the edited entry after the register is
    // re-read.
    const int id = entry->iktato;
    EditEntry(id, -1, owner);
    view.RefreshRegister();
    view.LocateEntry(id);
    view.RefreshTotals();
}

void ViewCurrentAttachment(RegisterView& view, QWidget* owner) {
    if (const std::optional<RegisterEntry> entry = view.CurrentEntry())
        ViewAttachment(entry->filenev, entry->origfilenev, owner);
}

}  // namespace

EntryActions CreateEntryActions(RegisterView& view, QWidget* owner) {
    EntryActions a;
    a.aUj = MakeAction(view, owner, "aUj", "Új", QKeySequence(Qt::Key_Insert));
    a.aSzerkeszt = MakeAction(view, owner, "aSzerkeszt", "Szerkeszt", QKeySequence(Qt::Key_F2));
    a.aMegnez = MakeAction(view, owner, "aMegnez", "Megnéz", QKeySequence(Qt::CTRL | Qt::Key_M));
    // The lambdas hold the view by reference, so the view must outlive these actions.
    ConnectCommand(a.aUj, owner, [&view, owner] { NewEntry(view, owner); });
    ConnectCommand(a.aMegnez, owner, [&view, owner] { ViewCurrentAttachment(view, owner); });
    ConnectCommand(a.aSzerkeszt, owner, [&view, owner] { EditCurrentEntry(view, owner); });
    // A row activation goes through the edit action, so it passes the same canedit check.
    QObject::connect(&view, &RegisterView::entryActivated, a.aSzerkeszt, &QAction::trigger);
    return a;
}
