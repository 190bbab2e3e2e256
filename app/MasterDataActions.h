#pragma once
// The commands of the "Törzsadatok" menu: each opens a master-data list in
// browse mode. No right is tested here; the windows test the master-data
// right themselves where they need it.
class QAction;
class QWidget;

struct MasterDataActions {
    QAction* aCsoport = nullptr;      // "Csoportok"
    QAction* aProjekt = nullptr;      // "Pojektek"
    QAction* aMunkaszam = nullptr;    // "Munkaszámok"
    QAction* aUgyfel = nullptr;       // "Ügyfelek"
    QAction* aUgyintezo = nullptr;    // "Ügyintézők"
    QAction* aPenznem = nullptr;      // "Pénznemek"
    QAction* aTipus = nullptr;        // "Dokumentum típusok"
    QAction* aTorzsFiztip = nullptr;  // "Fizetési módok"
};

// Creates the actions as children of owner, each running through the
// command wrapper.
MasterDataActions CreateMasterDataActions(QWidget* owner);
