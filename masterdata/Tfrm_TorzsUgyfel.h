#pragma once
// The clients list ("Ügyfelek") over vw_ugyfel: browses and maintains the
// clients and serves as the partner picker. Search over name, contact
// person, address and telephone; sorted by a click on a column title
// (at first by name); "Frissítés", "Új sor", "Szerkeszt", "Sor törlése",
// "Elfogad" (pick mode) and "Bezár".
#include <string>

#include "ListWindow.h"

class Tfrm_TorzsUgyfel : public ListWindow {
    Q_OBJECT
public:
    Tfrm_TorzsUgyfel(TmySQLDatabase& database, const std::string& caption, bool pickMode, QWidget* parent = nullptr);

protected:
    Variant InsertRow() override;
    Variant EditRow(const Variant& key) override;
    // Removes the row at once when no entry names the client; otherwise
    // refuses, saying how many entries name it.
    void DeleteRow(const Variant& key) override;
};

// Shows the clients list with the client currentId current (the first row
// when there is none). Returns the client chosen with "Elfogad" and passes
// back its name, or -1 (name untouched). Works on the shared connection.
int PickClient(int currentId, bool pickMode, std::string& name, const std::string& caption, QWidget* parent = nullptr);
