/*
 * Builds the eight actions of the master-data menu. MakeAction gives each one its caption, name
 * and status tip, and routes its trigger through ConnectCommand. BrowseCode makes the command for
 * the plain code tables, while clients, currencies and payment methods call their own pickers.
 * Each picker returns its chosen value into a local string that is then dropped.
 */
#include "MasterDataActions.h"

#include <QAction>
#include <QWidget>
#include <functional>
#include <string>

#include "CodePage.h"
#include "CommandRunner.h"
#include "Tfrm_TorzsFiztip.h"
#include "Tfrm_TorzsUgyfel.h"
#include "Tfrm_Torzsadat.h"
#include "Tfrm_TorzsadatStr.h"

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const char* caption, std::function<void()> command) {
    auto* action = new QAction(QString::fromUtf8(caption), owner);
    action->setObjectName(QLatin1String(name));
    // The status tip repeats the caption, so hovering the item shows its text in the status bar.
    action->setStatusTip(action->text());
    ConnectCommand(action, owner, std::move(command));
    return action;
}

// A generic code table in browse mode.
std::function<void()> BrowseCode(QWidget* owner, const char* table, const char* caption) {
    // The pointers are stored, not copied, so table and caption must outlive the action; the
    // string literals passed below last for the whole run.
    return [owner, table, caption] {
        std::string name;
        PickCode(-1, false, table, name, Utf8ToCp1250(caption), owner);
    };
}

}  // namespace

MasterDataActions CreateMasterDataActions(QWidget* owner) {
    MasterDataActions a;
    a.aCsoport = MakeAction(owner, "aCsoport", "Csoportok", BrowseCode(owner, "csoport", "Csoport"));
    a.aProjekt = MakeAction(owner, "aProjekt", "Pojektek", BrowseCode(owner, "projekt", "Projekt"));
    a.aMunkaszam = MakeAction(owner, "aMunkaszam", "Munkaszámok", BrowseCode(owner, "munkaszam", "Munkaszám"));
    a.aUgyintezo = MakeAction(owner, "aUgyintezo", "Ügyintézők", BrowseCode(owner, "ugyintezo", "Ügyintéző"));
    a.aTipus = MakeAction(owner, "aTipus", "Dokumentum típusok", BrowseCode(owner, "tipus", "Dokumentum típus"));
    a.aUgyfel = MakeAction(owner, "aUgyfel", "Ügyfelek", [owner] {
        std::string name;
        PickClient(-1, false, name, Utf8ToCp1250("Ügyfél választás"), owner);
    });
    a.aPenznem = MakeAction(owner, "aPenznem", "Pénznemek", [owner] {
        std::string key, name;
        PickStrCode("", false, "penznem", key, name, Utf8ToCp1250("Pénznem"), owner);
    });
    a.aTorzsFiztip = MakeAction(owner, "aTorzsFiztip", "Fizetési módok", [] {
        std::string name;
        PickPaymentMethod(-1, false, name);
    });
    return a;
}
