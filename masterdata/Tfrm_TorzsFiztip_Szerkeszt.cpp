/*
 * A modal editor for one row of fiztip. OpenRow opens the table on live rows, inserts a new row or
 * locates the asked one and fills the controls through ShowRow. Confirm checks the NAV code, then
 * WriteControls copies the changed values back, Post writes the row and the dialog closes; reject
 * gives the row up. ControlText is the single mapping between column values and control texts,
 * used both for showing and for spotting changes, so the two always agree. OpenRow must succeed
 * before the dialog is shown, which EditPaymentMethod does in that order.
 */
#include "Tfrm_TorzsFiztip_Szerkeszt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CodePage.h"
#include "CommandRunner.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "MessageBoxes.h"
#include "PaymentMethodRules.h"
#include "SharedConnection.h"
#include "UiText.h"

namespace {

// Screen texts in this file are UTF-8 literals; database texts go through ToUi and FromUi instead.
QString Ui(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

Tfrm_TorzsFiztip_Szerkeszt::Tfrm_TorzsFiztip_Szerkeszt(TmySQLDatabase& database, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_TorzsFiztip_Szerkeszt"));
    setWindowTitle(Ui("Fizetési típus szerkesztése"));
    setModal(true);
    tbl_.SetDatabase(&database);
    tbl_.SetTableName("fiztip");
    // The hook runs on each Post, so new and edited rows both pass SettlePaymentMethodBeforePost
    // before they are written.
    tbl_.BeforePost = [](TmySQLDataSet& row) { SettlePaymentMethodBeforePost(row); };
    BuildUi();
    DialogBehaviour::Options options;
    // The keyboard confirm installed here goes to Confirm, the same as "OK", so both refuse a row
    // without a NAV code.
    options.Confirm = [this] { Confirm(); };
    DialogBehaviour::Install(this, options);
}

Tfrm_TorzsFiztip_Szerkeszt::~Tfrm_TorzsFiztip_Szerkeszt() = default;

void Tfrm_TorzsFiztip_Szerkeszt::BuildUi() {
    EditNev = new QLineEdit(this);
    EditNev->setObjectName(QStringLiteral("EditNev"));
    EditFizhat = new QLineEdit(this);
    EditFizhat->setObjectName(QStringLiteral("EditFizhat"));
    // Only 0 to 99999 can be typed; an empty text stays allowed and becomes NULL in WriteControls.
    EditFizhat->setValidator(new QIntValidator(0, 99999, EditFizhat));
    EditFizhat->setMaximumWidth(80);
    auto check = [this](const char* name, const char* utf8Text) {
        auto* box = new QCheckBox(Ui(utf8Text), this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    CheckFizetve = check("CheckFizetve", "Azonnali kifizetés");
    CheckPenztar = check("CheckPenztar", "Bevételi pénztárbizonylat nyomtatás");
    CheckKerekit = check("CheckKerekit", "Kell kerekítés 5 Ft-ra");
    CheckCsekkes = check("CheckCsekkes", "Nyomtatás csekkes papírra");
    CheckPtgszlah = check("CheckPtgszlah", "PTGSZLAH nyomtatványon szerepel");
    ComboNav = new QComboBox(this);
    ComboNav->setObjectName(QStringLiteral("ComboNav"));
    for (const std::string& code : NavPaymentCodes()) ComboNav->addItem(ToUi(code));
    // With no item selected, a row without a code shows an empty box, and Confirm refuses it until
    // one is chosen.
    ComboNav->setCurrentIndex(-1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Ui("Mégsem"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Tfrm_TorzsFiztip_Szerkeszt::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    EditNev->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow(Ui("Fizetési típus"), EditNev);
    form->addRow(Ui("Fiz.hat (nap)"), EditFizhat);
    form->addRow(QString(), CheckFizetve);
    form->addRow(QString(), CheckPenztar);
    form->addRow(QString(), CheckKerekit);
    form->addRow(QString(), CheckCsekkes);
    form->addRow(QString(), CheckPtgszlah);
    form->addRow(Ui("NAV online fizetési mód"), ComboNav);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EditNev->setFocus();
}

bool Tfrm_TorzsFiztip_Szerkeszt::OpenRow(int id) {
    // Rows marked deleted cannot be reached from here.
    tbl_.Close();
    tbl_.SetFilter("torolve='N'");
    tbl_.SetFiltered(true);
    tbl_.Open();
    tbl_.SetSortFieldNames("fiztip_nev");
    // The name takes no more than its column holds.
    if (const int size = tbl_.FieldByName("fiztip_nev").Size(); size > 0) EditNev->setMaxLength(size);
    // Kept for Confirm, which clears the key of a new row before each write.
    newRow_ = id == -1;
    if (newRow_) {
        tbl_.Insert();
        // Insert comes first so the starting values land in the new row.
        InitNewPaymentMethod(tbl_);
    } else {
        // Editing whatever row happened to be current would overwrite
        // another payment method.
        if (!tbl_.Locate("fiztip", Variant(id))) return false;
        tbl_.Edit();
    }
    ShowRow();
    return true;
}

namespace {

// The column's value in the row as its control shows it: a yes/no column as
// "I" or "N", the term as digits ("" for NULL), a NAV code only when it is
// one of the five.
std::string ControlText(TmySQLDataSet& row, const std::string& column) {
    // Examples: fizhat 30 gives "30" and NULL gives ""; a flag holding "I" gives "I", while NULL
    // or any other text gives "N".
    const TField field = row.FieldByName(column);
    if (column == "fiztip_nev") return field.AsString();
    if (column == "fizhat") return field.IsNull() ? std::string() : std::to_string(field.AsInteger());
    if (column == "dorsa") return IsNavPaymentCode(field.AsString()) ? field.AsString() : std::string();
    return field.AsString() == "I" ? "I" : "N";
}

}  // namespace

// The order of the pairs ties each column to its box, and ShowRow and WriteControls both rely on
// it.
std::vector<std::pair<const char*, QCheckBox*>> Tfrm_TorzsFiztip_Szerkeszt::FlagBoxes() const {
    return {{"fizetve", CheckFizetve},
            {"vanpenztarbiz", CheckPenztar},
            {"kellkerek", CheckKerekit},
            {"csekkes", CheckCsekkes},
            {"ptgszlah", CheckPtgszlah}};
}

void Tfrm_TorzsFiztip_Szerkeszt::ShowRow() {
    EditNev->setText(ToUi(ControlText(tbl_, "fiztip_nev")));
    EditFizhat->setText(ToUi(ControlText(tbl_, "fizhat")));
    for (const auto& [column, box] : FlagBoxes()) box->setChecked(ControlText(tbl_, column) == "I");
    // When the text is not among the items, findText gives -1 and the box shows no selection.
    ComboNav->setCurrentIndex(ComboNav->findText(ToUi(ControlText(tbl_, "dorsa"))));
}

void Tfrm_TorzsFiztip_Szerkeszt::WriteControls() {
    // Only what differs from the row as it stands now is written: a value the
    // controls cannot show survives untouched, and after a refused write a
    // value typed back to what it was is written again.
    auto write = [this](const char* column, const std::string& value, bool nullWhenEmpty) {
        // Example: a flag column holding NULL shows as "N"; an unchecked box writes "N", which
        // equals ControlText, so the NULL stays.
        if (value == ControlText(tbl_, column)) return;
        // Only fizhat asks for this: an emptied term is stored as NULL, not as an empty text.
        if (nullWhenEmpty && value.empty())
            tbl_.FieldByName(column).Clear();
        else
            tbl_.FieldByName(column).SetAsString(value);
    };
    write("fiztip_nev", FromUi(EditNev->text()), false);
    write("fizhat", FromUi(EditFizhat->text()), true);
    for (const auto& [column, box] : FlagBoxes()) write(column, box->isChecked() ? "I" : "N", false);
    write("dorsa", FromUi(ComboNav->currentText()), false);
}

void Tfrm_TorzsFiztip_Szerkeszt::Confirm() {
    // The check comes before any writing, so a refusal leaves the row as it was.
    if (!IsNavPaymentCode(FromUi(ComboNav->currentText()))) {
        ShowError(Utf8ToCp1250("NAV online mód nincs beállítva."), this);
        ComboNav->setFocus(Qt::OtherFocusReason);
        return;
    }
    // If Post throws, accept is never reached, so the dialog stays open with what was typed.
    RunCommand(
        [this] {
            WriteControls();
            // A new row takes its key at the moment of writing, again after
            // a refused attempt (another workstation may have taken it).
            if (newRow_) tbl_.FieldByName("fiztip").Clear();
            tbl_.Post();
            // The key is read after Post, so a new row gives the key it received on writing.
            savedId_ = tbl_.FieldByName("fiztip").AsInteger();
            accept();
        },
        this);
}

void Tfrm_TorzsFiztip_Szerkeszt::reject() {
    // Cancel drops the pending insert or edit before the dialog closes.
    tbl_.Cancel();
    QDialog::reject();
}

bool Tfrm_TorzsFiztip_Szerkeszt::eventFilter(QObject* watched, QEvent* event) {
    // The first character typed into an empty name becomes a capital.
    if (watched == EditNev && event->type() == QEvent::KeyPress && EditNev->text().isEmpty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Control keys and input of more than one character pass through untouched.
        if (typed.size() == 1 && typed[0].isPrint()) {
            const QString capital = ToUi(CapitalizeFirstTyped(FromUi(typed)));
            if (capital != typed) {
                EditNev->insert(capital);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

int EditPaymentMethod(int id) {
    Tfrm_TorzsFiztip_Szerkeszt window(SharedDatabase());
    // The dialog is not shown at all for a row that cannot be opened.
    if (!window.OpenRow(id)) {
        ShowError(Utf8ToCp1250("A fizetési mód már nem létezik, vagy törölték; nem szerkeszthető."));
        return -1;
    }
    // Any result other than Accepted, Esc included, gives -1.
    if (DialogSeam::Exec(window) != QDialog::Accepted) return -1;
    return window.SavedId();
}
