#pragma once
// The integer-keyed code-table list (csoport, tipus, ugyintezo, projekt,
// munkaszam): one column with the names, ordered by name; every word typed
// into the search box must occur in the name. Browses and maintains the
// table and serves as its picker. Commands "Új sor", "Szerkeszt", "Töröl",
// "Kereső" (Ctrl+F), "Elfogad" (pick mode) and "Bezár".
#include <string>

#include "ListWindow.h"

class Tfrm_Torzsadat : public ListWindow {
    Q_OBJECT
public:
    Tfrm_Torzsadat(TmySQLDatabase& database, const std::string& table, const std::string& caption, bool pickMode,
                   QWidget* parent = nullptr);

    const std::string& Table() const { return table_; }
    const std::string& Caption() const { return caption_; }

    QAction* aKereso = nullptr;

protected:
    Variant InsertRow() override;
    Variant EditRow(const Variant& key) override;
    void DeleteRow(const Variant& key) override;

private:
    std::string table_;
    std::string caption_;
};

// Shows the list of table with the row currentId current (the first row when
// there is none). Returns the key chosen with "Elfogad" and passes back its
// name, or -1 (name untouched). Works on the shared connection.
int PickCode(int currentId, bool pickMode, const std::string& table, std::string& name, const std::string& caption,
             QWidget* parent = nullptr);
