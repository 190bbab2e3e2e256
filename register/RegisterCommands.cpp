/*
 * Holds the register's commands: delete, the status steps on F6 to F8, the warning toggle, merge
 * and import. CreateActions builds the actions, adds them to the view so their shortcuts work
 * there, and wires them through ConnectCommand. Each command asks the user, builds statements with
 * the entry-command helpers, runs them with ExecSql and reloads the register, locating the entry
 * where it worked on one. The commands share view_, which supplies the current entry, the query,
 * the status actions and the comment check box, and AppState, which supplies the rights, the user
 * name and the workflow switch.
 */
#include "RegisterCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QWidget>

#include "AppState.h"
#include "Clock.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "EntryCommandSql.h"
#include "InputDialogs.h"
#include "MergeRules.h"
#include "MessageBoxes.h"
#include "RegisterView.h"
#include "Rights.h"
#include "SharedConnection.h"
#include "StatusRules.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

// A NULL column reads as 0, so a merge candidate with a NULL key, client or status gets 0 there.
int IntOrZero(TmySQLQuery& query, const char* name) {
    const TField field = query.FieldByName(name);
    return field.IsNull() ? 0 : field.AsInteger();
}

}  // namespace

RegisterCommands::RegisterCommands(RegisterView& view, QWidget* owner) : QObject(owner), view_(view), owner_(owner) {
    CreateActions();
}

void RegisterCommands::CreateActions() {
    // The generic lambda takes a member-function pointer, so each action's handler calls that
    // RegisterCommands method on this.
    auto action = [this](const char* caption, const QKeySequence& shortcut, auto body) {
        auto* a = new QAction(ToUi(Utf8ToCp1250(caption)), this);
        a->setShortcut(shortcut);
        // The actions belong to the view too, so their shortcuts work
        // wherever the register is shown.
        view_.addAction(a);
        ConnectCommand(a, owner_, [this, body] { (this->*body)(); });
        return a;
    };
    aTorol = action("Töröl", QKeySequence(Qt::CTRL | Qt::Key_Delete), &RegisterCommands::DeleteEntry);
    aFigyelmeztet = action("Figyelm.", QKeySequence(Qt::CTRL | Qt::Key_I), &RegisterCommands::ToggleWarning);
    aFigyelmeztet->setToolTip(U("Figyelmeztetés beállítása"));
    aFigyelmeztet->setStatusTip(aFigyelmeztet->toolTip());
    aOsszevon = action("Összevon", QKeySequence(), &RegisterCommands::MergeEntry);
    aImport = action("Import", QKeySequence(), &RegisterCommands::ImportEntries);

    // The status actions belong to the view. Only their shortcuts and handlers are set here.
    view_.aStatusz1->setShortcut(QKeySequence(Qt::Key_F6));
    view_.aStatusz2->setShortcut(QKeySequence(Qt::Key_F7));
    view_.aStatusz3->setShortcut(QKeySequence(Qt::Key_F8));
    ConnectCommand(view_.aStatusz1, owner_, [this] { StepStatus(1); });
    ConnectCommand(view_.aStatusz2, owner_, [this] { StepStatus(2); });
    ConnectCommand(view_.aStatusz3, owner_, [this] { StepStatus(3); });
}

// Gives the column size only for a string field with a positive size, and -1 for any other field.
int RegisterCommands::TextColumnLimit(const char* fieldName) const {
    const TField field = view_.Tbl().FieldByName(fieldName);
    return field.DataType() == TFieldType::ftString && field.Size() > 0 ? field.Size() : -1;
}

// The entry is located after the reload, so it is current again in the rebuilt list.
void RegisterCommands::RefreshRegisterAt(int iktato) {
    view_.RefreshRegister();
    view_.LocateEntry(iktato);
}

// Only statuses 1 to 3 check an indicator. Any other value leaves the three actions as they are.
void RegisterCommands::CheckStatusIndicator(int status) {
    if (status == 1) view_.aStatusz1->setChecked(true);
    if (status == 2) view_.aStatusz2->setChecked(true);
    if (status == 3) view_.aStatusz3->setChecked(true);
}

// --- delete ---

void RegisterCommands::DeleteEntry() {
    // The delete right is checked before the current entry is even looked at.
    if (!RequireRight(AppState.candel, owner_)) return;
    const std::optional<RegisterEntry> current = view_.CurrentEntry();
    if (!current) return;
    const RegisterEntry& entry = *current;
    if (!AskYesNo(Utf8ToCp1250("Valóban töröljem a sort?"), Utf8ToCp1250("Megerősítés"), owner_)) return;
    // The mark is written before the register closes, so a refused
    // statement leaves the list on screen as it was.
    ExecSql(DeleteEntrySql(entry.iktato));
    // The log statement runs after the delete statement and records AppState.UserName. The list is
    // then reopened, but no entry is located.
    ExecSql(DeleteLogSql(entry.iktato, AppState.UserName));
    TmySQLQuery& tbl = view_.Tbl();
    tbl.Close();
    tbl.Open();
    view_.RefreshTotals();
}

// --- status steps ---

bool RegisterCommands::AskComment(std::string& comment) {
    comment.clear();
    // With the check box off, no prompt appears and the step runs with an empty comment.
    if (!view_.StatusCommentCheck()->isChecked()) return true;
    return InputText(Utf8ToCp1250("Megjegyzés"), Utf8ToCp1250("Add meg a megjegyzés szövegét!"), comment, 100, true);
}

void RegisterCommands::StepStatus(int target) {
    const std::optional<RegisterEntry> current = view_.CurrentEntry();
    const bool onEntry = current.has_value();
    // Without a current entry, the request carries a default RegisterEntry's status and direction,
    // and the workflow flag is false. DecideStatusStep decides what that leads to.
    const RegisterEntry entry = current.value_or(RegisterEntry{});
    StatusStepRequest request;
    request.target = target;
    request.status = entry.statusz;
    request.irany = entry.irany;
    request.alairhat = AppState.alairhat;
    request.kifizethet = AppState.kifizethet;
    request.workflow = AppState.StatusWorkflow && onEntry;
    const StatusStepDecision decision = DecideStatusStep(request);

    // Nothing, MissingRight and Refuse leave run false. Ask continues only on a yes, and Run
    // always continues.
    bool run = false;
    switch (decision.kind) {
        case StatusStepKind::Nothing:
            break;
        case StatusStepKind::MissingRight:
            RequireRight(false, owner_);
            break;
        case StatusStepKind::Refuse:
            ShowError(decision.message, owner_);
            break;
        case StatusStepKind::Ask:
            run = AskYesNo(decision.message, Utf8ToCp1250("Megerősítés"), owner_);
            break;
        case StatusStepKind::Run:
            run = true;
            break;
    }
    std::string comment;
    // The comment is asked only once the step is decided. Cancelling the prompt cancels the step.
    if (run) run = AskComment(comment);
    if (!run) {
        // A step that does not run checks the indicator of the entry's current status again, so
        // the indicators show the status that is actually stored.
        CheckStatusIndicator(entry.statusz);
        return;
    }
    // The call carries the user, the target and the comment. Afterwards the register is reloaded
    // at the entry and the totals are refreshed.
    ExecSql(SetStatusCall(entry.iktato, AppState.UserName, target, comment));
    RefreshRegisterAt(entry.iktato);
    view_.RefreshTotals();
}

// --- warning ---

void RegisterCommands::ToggleWarning() {
    const std::optional<RegisterEntry> current = view_.CurrentEntry();
    if (!current) return;
    const RegisterEntry& entry = *current;
    // Without a warning, a date (today by default) and a text are asked. With one, a confirmation
    // clears it. Cancelling any of these prompts returns without a statement or a reload.
    if (!entry.HasWarning()) {
        TDateTime date = Clock::Today();
        if (!InputDate(date)) return;
        // The prompt takes no more than the column holds, so the server
        // never refuses (or cuts) what was typed.
        std::string text;
        if (!InputText(Utf8ToCp1250("Figyelmeztetés"), Utf8ToCp1250("Add meg a szöveget"), text,
                       TextColumnLimit("figy_szoveg"), true))
            return;
        ExecSql(SetWarningSql(entry.iktato, date, text));
    } else {
        if (!AskYesNo(Utf8ToCp1250("Töröljem a figyelmeztetést?"), Utf8ToCp1250("Megerősítés"), owner_)) return;
        ExecSql(ClearWarningSql(entry.iktato));
    }
    RefreshRegisterAt(entry.iktato);
}

// --- merge ---

void RegisterCommands::MergeEntry() {
    const std::optional<RegisterEntry> current = view_.CurrentEntry();
    if (!current) return;
    const RegisterEntry& entry = *current;
    // The refusals are checked in order: the current status, then the typed number, then the found
    // candidate. The first non-empty refusal stops the merge.
    if (const std::string refusal = MergeCurrentRefusal(entry.statusz); !refusal.empty()) {
        ShowError(refusal, owner_);
        return;
    }
    int number = 0;
    // A cancelled number prompt skips the merge but still reloads the register at the entry.
    if (InputNumber(Utf8ToCp1250("Összevonás"),
                    Utf8ToCp1250("Add meg a hozzáadandó tétel számát (csak szám, év nélkül)"), number)) {
        if (const std::string refusal = MergeNumberRefusal(number, entry.iktatoszam); !refusal.empty()) {
            ShowError(refusal, owner_);
            return;
        }
        TmySQLQuery qryTmp("QryTmp");
        qryTmp.SetDatabase(&SharedDatabase());
        // The typed number is looked up in the view's year, since the prompt asks for the number
        // without a year.
        qryTmp.SetSQL(MergeLookupSql(number, view_.Year()));
        qryTmp.Open();
        MergeCandidate other;
        other.found = !qryTmp.IsEmpty();
        // otherIktato stays 0 when no row is found. The later guard runs MergeCall only for a
        // positive key.
        const int otherIktato = other.found ? IntOrZero(qryTmp, "iktato") : 0;
        if (other.found) {
            other.ugyfel = IntOrZero(qryTmp, "ugyfel");
            other.statusz = IntOrZero(qryTmp, "statusz");
        }
        qryTmp.Close();
        if (const std::string refusal = MergeCandidateRefusal(other, entry.ugyfel); !refusal.empty()) {
            ShowError(refusal, owner_);
            return;
        }
        if (otherIktato > 0) ExecSql(MergeCall(entry.iktato, otherIktato, AppState.UserName));
    }
    RefreshRegisterAt(entry.iktato);
}

// --- import ---

void RegisterCommands::ImportEntries() {
    // Any exception from the import call brings the same message. The register and the totals are
    // reloaded in both cases.
    try {
        ExecSql(ImportCall());
    } catch (const std::exception&) {
        // A missing procedure and a refused staging table alike mean the
        // import is not set up for this register.
        ShowError(Utf8ToCp1250("Import funkció nincs beállítva, kérje rendszergazda segítségét."), owner_);
    }
    view_.RefreshRegister();
    view_.RefreshTotals();
}
