#pragma once
// The commands that change the register entry under the cursor: delete, the
// three payment-status steps, the warning, merging two entries and the
// server-side import. Each tests its right when it runs, sends its statement
// on the shared connection and re-reads the register (and the totals where
// they can change). The main window creates one beside its RegisterView and
// places the actions in its menus and tool bars; the status steps are the
// view's own indicator actions aStatusz1..3, connected here.
#include <QObject>
#include <string>

class QAction;
class QWidget;
class RegisterView;

class RegisterCommands : public QObject {
    Q_OBJECT
public:
    // owner: the window whose message boxes these are (the main window).
    RegisterCommands(RegisterView& view, QWidget* owner);

    QAction* aTorol = nullptr;         // "Töröl", Ctrl+Delete (candel)
    QAction* aFigyelmeztet = nullptr;  // "Figyelm.", Ctrl+I
    QAction* aOsszevon = nullptr;      // "Összevon"
    QAction* aImport = nullptr;        // "Import"

    // The command bodies (the actions run them through RunCommand, so an
    // error of the server ends the command in the application's error box).
    void DeleteEntry();
    // target 1, 2 or 3.
    void StepStatus(int target);
    void ToggleWarning();
    void MergeEntry();
    void ImportEntries();

private:
    void CreateActions();
    // Re-reads the register staying on iktato where it is still listed.
    void RefreshRegisterAt(int iktato);
    // The indicators follow the entry, not the click that was refused.
    void CheckStatusIndicator(int status);
    bool AskComment(std::string& comment);
    // The characters a text column of the register holds (-1: no limit known).
    int TextColumnLimit(const char* fieldName) const;

    RegisterView& view_;
    QWidget* owner_;
};
