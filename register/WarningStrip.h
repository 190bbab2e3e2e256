#pragma once
// The strip at the top right of the register: the current entry's warning
// date and text in small type, a warning icon shown only when the entry has a
// warning date, and to its right the database display name (Label1).
#include <QWidget>
#include <string>

#include "Variant.h"

class QLabel;

class WarningStrip : public QWidget {
    Q_OBJECT
public:
    explicit WarningStrip(QWidget* parent = nullptr);

    // dat_figy (NULL: no warning) and figy_szoveg of the current entry.
    void ShowWarning(const Variant& date, const Variant& text);
    void SetDatabaseLabel(const std::string& text);
    bool IconVisible() const;
    QString WarningText() const;

private:
    QLabel* icon_;
    QLabel* date_;
    QLabel* text_;
    QLabel* database_;
};
