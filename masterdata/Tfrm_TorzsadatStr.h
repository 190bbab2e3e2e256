#pragma once
// The text-keyed code-table list (penznem): the code ("kód") and the name,
// sorted by a click on a column title (at first by code); every word typed
// into the search box must occur in the code or the name. Commands "Új
// sor", "Szerkeszt", "Töröl", "Másol" (Ctrl+C), "Elfogad" (pick mode) and
// "Bezár".
//
// "Másol" copies, with the grid focused, the current row's value of the
// column last clicked (before any click, the sort column); with the search
// box focused, its selected text.
#include <string>

#include "ListWindow.h"

class Tfrm_TorzsadatStr : public ListWindow {
    Q_OBJECT
public:
    Tfrm_TorzsadatStr(TmySQLDatabase& database, const std::string& table, const std::string& caption, bool pickMode,
                      QWidget* parent = nullptr);

    const std::string& Table() const { return table_; }
    // The column "Másol" copies from the grid.
    int CopyColumn();

    QAction* aMasol = nullptr;

protected:
    Variant InsertRow() override;
    Variant EditRow(const Variant& key) override;
    void DeleteRow(const Variant& key) override;

private:
    void Copy();

    std::string table_;
    std::string caption_;
    int lastClickedColumn_ = -1;
};

// Shows the list of table with the row currentKey current (the first row
// when there is none). True when a row was chosen with "Elfogad": key and
// name receive it; otherwise key becomes empty. Works on the shared
// connection.
bool PickStrCode(const std::string& currentKey, bool pickMode, const std::string& table, std::string& key,
                 std::string& name, const std::string& caption, QWidget* parent = nullptr);
