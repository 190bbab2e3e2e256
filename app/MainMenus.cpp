/*
 * Builds the main window's menu bar, its two toolbars and the grid's context menu from actions
 * owned by the window, the view, RegisterCommands, EntryActions and MasterDataActions. Actions
 * without an icon get a standard style icon, and the two font-size actions get drawn ones. The
 * same QAction is placed in several menus and bars, so each command's state, such as enabled or
 * checked, shows the same everywhere. F10 is added as a window-wide shortcut that opens the first
 * menu.
 */
#include "MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "EntryActions.h"
#include "MasterDataActions.h"
#include "RegisterCommands.h"
#include "RegisterView.h"
#include "Tfrm_Main.h"
#include "UiText.h"

namespace {

// "A" with a small plus or minus: the font size commands.
QIcon FontSizeIcon(bool larger) {
    // A 16×16 transparent pixmap: "A" in the left 11 pixels, a green bar at y 4 from x 10 to 15,
    // and for the larger icon a vertical stroke at x 12 crossing it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    // The 14 and 10 pixel glyph heights make the larger and smaller icons differ visibly.
    font.setPixelSize(larger ? 14 : 10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x1F, 0x3A, 0x68));
    p.drawText(QRect(0, 0, 11, 16), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x57), 2));
    p.drawLine(10, 4, 15, 4);
    if (larger) p.drawLine(12, 1, 12, 7);
    // The painter is ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(pixmap);
}

void GiveIcon(QAction* action, QStyle::StandardPixmap standard) {
    // An icon set elsewhere is kept; only a missing one is filled in.
    if (action->icon().isNull()) action->setIcon(QApplication::style()->standardIcon(standard));
}

}  // namespace

void BuildMainMenus(Tfrm_Main& window, RegisterView& view) {
    GiveIcon(view.aFrissit, QStyle::SP_BrowserReload);
    GiveIcon(window.aBezar, QStyle::SP_DialogCloseButton);
    window.aBetuNovel->setIcon(FontSizeIcon(true));
    window.aBetuCsokkent->setIcon(FontSizeIcon(false));
    // The view's shortcuts (F3, F4, F5) work wherever the focus is in the window.
    window.addActions({view.aBejovo, view.aKimeno, view.aMindegy, view.aFrissit, view.aOsszegzo});

    // The commands on the entry under the cursor; they live as long as the window.
    auto* commands = new RegisterCommands(view, &window);
    // The returned struct holds only pointers; the actions themselves are parented to the window.
    const EntryActions entry = CreateEntryActions(view, &window);
    GiveIcon(entry.aUj, QStyle::SP_FileIcon);
    GiveIcon(entry.aSzerkeszt, QStyle::SP_FileDialogDetailedView);
    GiveIcon(entry.aMegnez, QStyle::SP_FileDialogContentsView);
    GiveIcon(commands->aTorol, QStyle::SP_TrashIcon);
    GiveIcon(commands->aFigyelmeztet, QStyle::SP_MessageBoxWarning);
    GiveIcon(commands->aOsszevon, QStyle::SP_ArrowDown);
    GiveIcon(commands->aImport, QStyle::SP_DialogOpenButton);

    QMenuBar* bar = window.menuBar();
    // '&' marks the letter that Alt opens the menu with.
    QMenu* velmora = bar->addMenu(U("&Velmora"));
    velmora->addAction(view.aFrissit);
    velmora->addSeparator();
    velmora->addActions({entry.aUj, entry.aSzerkeszt, commands->aTorol});
    velmora->addSeparator();
    velmora->addAction(window.aBezar);

    QMenu* kereses = bar->addMenu(U("&Keresés"));
    kereses->addAction(view.aSzur0);
    kereses->addSeparator();
    kereses->addActions({view.aSzur1, view.aSzur6});
    kereses->addSeparator();
    kereses->addAction(view.aSzur2);
    kereses->addSeparator();
    kereses->addActions({view.aSzur3, view.aSzur4, view.aSzur5});

    QMenu* nezet = bar->addMenu(U("&Nézet"));
    nezet->addActions({window.aBetuNovel, window.aBetuCsokkent});
    nezet->addSeparator();
    nezet->addAction(view.aOsszegzo);

    // The master-data actions are parented to the window as well.
    const MasterDataActions master = CreateMasterDataActions(&window);
    QMenu* torzsadatok = bar->addMenu(U("&Törzsadatok"));
    torzsadatok->setObjectName(QStringLiteral("mnuTorzsadatok"));
    torzsadatok->addAction(master.aCsoport);
    torzsadatok->addSeparator();
    torzsadatok->addActions({master.aProjekt, master.aMunkaszam});
    torzsadatok->addSeparator();
    torzsadatok->addActions({master.aUgyfel, master.aUgyintezo});
    torzsadatok->addSeparator();
    torzsadatok->addActions({master.aPenznem, master.aTipus, master.aTorzsFiztip});

    QMenu* eszkozok = bar->addMenu(U("&Eszközök"));
    eszkozok->addActions({commands->aFigyelmeztet, commands->aImport});

    // F10 opens the first menu, as on every desktop; Alt + the underlined
    // letter opens the others (each title has a letter of its own).
    auto* menuKey = new QAction(&window);
    menuKey->setObjectName(QStringLiteral("aMenu"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    // Window scope lets F10 work wherever the focus is inside the window.
    menuKey->setShortcutContext(Qt::WindowShortcut);
    // bar is the context object, so the connection ends if the bar is destroyed. Setting the first
    // title as active opens its menu.
    QObject::connect(menuKey, &QAction::triggered, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty()) bar->setActiveAction(menus.first());
    });
    window.addAction(menuKey);

    QToolBar* small = window.addToolBar(U("Eszköztár"));
    small->setObjectName(QStringLiteral("ToolBar1"));
    small->setToolButtonStyle(Qt::ToolButtonIconOnly);
    small->setIconSize(QSize(16, 16));
    small->setMovable(false);
    small->addAction(view.aFrissit);
    small->addSeparator();
    small->addActions({window.aBetuNovel, window.aBetuCsokkent});
    small->addSeparator();
    small->addAction(window.aBezar);

    // The break puts the second toolbar on its own row below the first.
    window.addToolBarBreak();
    QToolBar* large = window.addToolBar(U("Parancsok"));
    large->setObjectName(QStringLiteral("ToolBar2"));
    large->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    large->setMovable(false);
    // The same filter actions as the "Keresés" menu, but with aSzur0 moved to the end.
    auto* filters = new QMenu(&window);
    filters->addActions({view.aSzur1, view.aSzur6});
    filters->addSeparator();
    filters->addAction(view.aSzur2);
    filters->addSeparator();
    filters->addActions({view.aSzur3, view.aSzur4, view.aSzur5});
    filters->addSeparator();
    filters->addAction(view.aSzur0);
    auto* szures = new QToolButton(large);
    szures->setObjectName(QStringLiteral("btnSzures"));
    szures->setText(U("Szűrés"));
    szures->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    szures->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // InstantPopup opens the filter menu on a plain click, with no separate arrow part.
    szures->setPopupMode(QToolButton::InstantPopup);
    szures->setMenu(filters);
    large->addWidget(szures);
    large->addSeparator();
    large->addActions({entry.aUj, entry.aSzerkeszt, commands->aTorol});
    large->addSeparator();
    large->addAction(commands->aFigyelmeztet);
    large->addSeparator();
    large->addActions({view.aStatusz1, view.aStatusz2, view.aStatusz3});
    large->addSeparator();
    large->addAction(entry.aMegnez);
    large->addSeparator();
    large->addAction(commands->aOsszevon);

    QTableView* grid = view.DBGrid1();
    // With this policy, a right-click shows the grid's own actions in the order they were added;
    // separators are actions marked as separators.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->addActions({entry.aUj, entry.aSzerkeszt, commands->aTorol});
    // The separator actions are owned by the grid.
    auto* separator = new QAction(grid);
    separator->setSeparator(true);
    grid->addAction(separator);
    grid->addAction(commands->aOsszevon);
    separator = new QAction(grid);
    separator->setSeparator(true);
    grid->addAction(separator);
    grid->addAction(window.aBezar);
}
