/*
 * Starts the entry editor for one entry, and repeats it for a run of new entries. For a new entry
 * the direction, client and clerk are asked first, and any cancel returns -1 before a window
 * opens. The record is then filled with server dates, the proposed register number and the
 * application defaults. An existing entry is loaded from the database instead. Saving is left to
 * the editor window.
 */
#include "EntryEditing.h"

#include "AppState.h"
#include "CodePage.h"
#include "DialogSeam.h"
#include "EntryStore.h"
#include "InputDialogs.h"
#include "RegisterNumbering.h"
#include "SharedConnection.h"
#include "Tfrm_Szerkeszt.h"
#include "Tfrm_TorzsUgyfel.h"
#include "Tfrm_Torzsadat.h"

int EditEntry(int entryId, int directionTab, QWidget* parent) {
    TmySQLDatabase& db = SharedDatabase();
    const bool newEntry = entryId == -1;
    EntryRecord record;
    int year = 0;
    int proposed = 0;
    if (newEntry) {
        int direction = directionTab;
        // Tab 2 asks the user; choice 0 or 1 becomes Irany 1 or 2 below, so "Kimenő" gives 2.
        if (directionTab == 2) {
            direction = ChooseOption(0, Utf8ToCp1250("Bejövő;Kimenő"), Utf8ToCp1250("Irány"));
            if (direction < 0) return -1;
        }
        std::string name;
        const int partner = PickClient(-1, true, name, Utf8ToCp1250("Ügyfél választás"), parent);
        if (partner == -1) return -1;
        const int clerk = PickCode(-1, true, "ugyintezo", name, Utf8ToCp1250("Ügyintéző"), parent);
        if (clerk == -1) return -1;

        record.Datum = ServerDate(db);
        record.DatKiadva = ServerDate(db);
        record.DatFizhat = ServerDate(db);
        record.DatTelj = ServerDate(db);
        record.Ugyfel = partner;
        record.Ugyintezo = clerk;
        record.Irany = direction + 1;
        record.Statusz = 1;
        int month = 0;
        int day = 0;
        DecodeDate(*record.Datum, year, month, day);
        // The server date's year picks the numbering. The year and the proposed number go to the
        // window, whose first save passes them to SaveNewEntry.
        proposed = ProposedRegisterNumber(db, year);
        record.Iktatoszam = proposed;
        record.Alszam = 1;
        record.Csoport = AppState.DefaultGroup;
        record.Tipus = AppState.DefaultType;
        record.Penznem = AppState.DefaultCurrency;
        record.Szamlaertek = 0;
        record.Felhasznalo = AppState.UserName;
    } else {
        record = LoadEntry(db, entryId);
    }
    Tfrm_Szerkeszt window(db, record, newEntry, year, proposed, parent);
    return DialogSeam::Exec(window) == QDialog::Accepted ? window.EntryId() : -1;
}

int NewEntries(int directionTab, const std::function<void(int id)>& afterEach, QWidget* parent) {
    int saved = 0;
    for (;;) {
        const int id = EditEntry(-1, directionTab, parent);
        // afterEach also sees the final -1, so the caller refreshes after the cancelled round too.
        if (afterEach) afterEach(id);
        if (id == -1) return saved;
        ++saved;
    }
}
