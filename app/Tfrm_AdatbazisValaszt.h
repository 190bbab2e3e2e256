#pragma once
// The database chooser of start-up: a picture, a bold list of the configured
// databases and "OK" / "Mégsem". Choosing an entry (OK or a double-click)
// tests its connection on the private Db1; only a connection that opens
// closes the window, a failed one shows "Hiba: " + the error and leaves the
// window open for another choice.
#include <QDialog>
#include <string>
#include <vector>

#include "TmySQLDatabase.h"

class QListWidget;

class Tfrm_AdatbazisValaszt : public QDialog {
    Q_OBJECT
public:
    Tfrm_AdatbazisValaszt(const std::vector<std::string>& labels, const std::vector<std::string>& connectionStrings,
                          const std::string& caption, QWidget* parent = nullptr);
    ~Tfrm_AdatbazisValaszt() override;

    // Tests entry index, showing the error when it fails.
    bool TestEntry(int index);
    int SelectedIndex() const;
    QListWidget* List() const { return list_; }

private:
    void chooseSelected();

    std::vector<std::string> connectionStrings_;
    QListWidget* list_ = nullptr;
    TmySQLDatabase Db1{"Db1"};
};

// The index (from 0) of the chosen entry, or -1 when cancelled. A single entry
// is tested first without showing anything and taken when it opens.
int ChooseDatabase(const std::vector<std::string>& labels, const std::vector<std::string>& connectionStrings,
                   const std::string& caption);
