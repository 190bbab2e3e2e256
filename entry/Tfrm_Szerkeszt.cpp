/*
 * The entry editor window. It builds the form from an EntryRecord and keeps two copies of it:
 * record_ as edited and saved_ as last written. On save the form is turned back into a record. OK
 * asks the duplicate invoice-number question, checks the dates and the status step, saves through
 * RunCommand and closes; the confirm hook skips the invoice question. As the AttachmentHost it
 * lends the attachment panel a save without status step, the attachment columns and the
 * invoice-number lock. Picker buttons write the chosen keys straight into record_'s fields.
 */
#include "Tfrm_Szerkeszt.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

#include "AmountText.h"
#include "AppState.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "DateField.h"
#include "DateText.h"
#include "DbWidgets.h"
#include "DialogBehaviour.h"
#include "EntryStore.h"
#include "FormatFloat.h"
#include "Lookups.h"
#include "MessageBoxes.h"
#include "RegisterNumbering.h"
#include "SharedConnection.h"
#include "SqlLiteral.h"
#include "StatusRules.h"
#include "SubjectList.h"
#include "Tfrm_TorzsFiztip.h"
#include "Tfrm_TorzsUgyfel.h"
#include "Tfrm_Torzsadat.h"
#include "TmySQLDatabase.h"
#include "UiDate.h"
#include "UiText.h"
#include "UpperCaseValidator.h"

namespace {

// The shown form of the invoice amount. ShowRecord formats with it, and CurrentRecord compares the
// field with that text to tell whether the user typed.
const char* const kAmountFormat = "### ### ##0.00";

// Turns a UTF-8 literal into the program text that the message functions take.
std::string P(const char* utf8) { return Utf8ToCp1250(utf8); }

// Blanks around the number are ignored. Empty or non-numeric text gives nullopt, which
// CurrentRecord stores as no number.
std::optional<int> IntFromEdit(const QLineEdit* edit) {
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// An unreadable date throws with the field's caption and the parser's reason, so the save stops
// before anything is written.
std::optional<TDateTime> DateFromField(const DateField* field) {
    const DateReading reading = ParseDateText(FromUi(field->text()));
    if (!reading.Value)
        throw std::runtime_error(Utf8ToCp1250("Hibás dátum a(z) ") + FromUi(field->Caption()) +
                                 Utf8ToCp1250(" mezőben. ") + reading.Refusal);
    return reading.Value;
}

// Characters of the subject the box shows without scrolling.
constexpr int kSubjectShownLength = 36;

void MakeLarge(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    // Bold and 1.4 times the point size, e.g. 10 pt becomes 14 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    widget->setFont(font);
}

}  // namespace

Tfrm_Szerkeszt::Tfrm_Szerkeszt(TmySQLDatabase& database, const EntryRecord& record, bool newEntry, int numberingYear,
                               int proposedNumber, QWidget* parent)
    : QDialog(parent),
      db_(database),
      record_(record),
      saved_(record),
      newEntryFlag_(newEntry),
      numberingYear_(numberingYear),
      proposedNumber_(proposedNumber) {
    setObjectName("frm_Szerkeszt");
    setWindowTitle(U("Szerkesztés"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BuildControls();
    // ShowRecord needs every control, so BuildControls runs first. The confirm hook saves without
    // the duplicate invoice question.
    ShowRecord();
    DialogBehaviour::Options options;
    options.Confirm = [this] { ConfirmAtOnce(); };
    DialogBehaviour::Install(this, options);
    // The window follows its contents' size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last, once the panel exists and record_ holds the attachment columns.
    attachments_->ShowStoredPicture();
}

Tfrm_Szerkeszt::~Tfrm_Szerkeszt() = default;

QLineEdit* Tfrm_Szerkeszt::NameBox() {
    auto* box = new QLineEdit(this);
    box->setReadOnly(true);
    // The field walk (Tab and Enter) stops here, not on its "..." button: F4
    // opens the picker (PickerButton).
    box->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = box->palette();
    // The window's colour as base marks the box as not typed into.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    box->setMinimumWidth(260);
    return box;
}

DateField* Tfrm_Szerkeszt::DatePicker(const char* caption, const std::optional<TDateTime>& value) {
    auto* picker = new DateField(U(caption), this);
    // A date the row lacks shows the server's date, which OK then saves.
    picker->setDate(ToQDate(value ? *value : ServerDate(db_)));
    return picker;
}

QPushButton* Tfrm_Szerkeszt::PickerButton(QLineEdit* nameBox, std::optional<int>& key, const std::string& table) {
    auto* button = new QPushButton("...", this);
    button->setFixedWidth(32);
    // Enter walking the fields would otherwise land on the button and open
    // one picker after the other; the mouse and F4 on the field open it.
    button->setFocusPolicy(Qt::ClickFocus);
    button->setToolTip(U("Választás (F4)"));
    nameBox->setToolTip(U("Választás: F4"));
    // key is captured by reference: it is a field of record_, which lives as long as the window,
    // so a pick writes straight into the record.
    connect(button, &QPushButton::clicked, this,
            [this, button, nameBox, &key, table] { Pick(button, nameBox, key, table); });
    // WidgetShortcut fires only while this name box has focus, so F4 opens the picker of the field
    // in focus.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), nameBox, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f4, &QShortcut::activated, button, &QPushButton::click);
    return button;
}

void Tfrm_Szerkeszt::BuildControls() {
    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const char* caption, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(U(caption), this), row, 0);
        grid->addWidget(field, row, 1);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };

    ed_Iktatoszam = new QLineEdit(this);
    // Only non-negative integers are taken; an empty field reads back as no number.
    ed_Iktatoszam->setValidator(new QIntValidator(0, 2147483647, ed_Iktatoszam));
    MakeLarge(ed_Iktatoszam);
    addRow("Iktatószám", ed_Iktatoszam);
    ed_Alszam = new QLineEdit(this);
    ed_Alszam->setValidator(new QIntValidator(0, 2147483647, ed_Alszam));
    MakeLarge(ed_Alszam);
    addRow("Alszám", ed_Alszam);

    auto* direction = new QGroupBox(U("Irány"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    rb_Bejovo = new QRadioButton(U("Bejövő"), direction);
    rb_Kimeno = new QRadioButton(U("Kimenő"), direction);
    directionLayout->addWidget(rb_Bejovo);
    directionLayout->addWidget(rb_Kimeno);
    // The direction group spans the field and extra columns and has no caption label.
    grid->addWidget(direction, row++, 1, 1, 2);

    ed_Tipus = NameBox();
    btnTipus = PickerButton(ed_Tipus, record_.Tipus, "tipus");
    addRow("Típus", ed_Tipus, btnTipus);

    cb_Targy = new QComboBox(this);
    cb_Targy->setEditable(true);
    // NoInsert keeps a typed subject out of the list; it stays only in the edit.
    cb_Targy->setInsertPolicy(QComboBox::NoInsert);
    cb_Targy->lineEdit()->setMaxLength(255);
    for (const std::string& subject : SubjectList()) cb_Targy->addItem(ToUi(subject));
    MakeLarge(cb_Targy);
    // Sized for a usual subject, not for the longest one ever saved (a
    // 255-character subject would push the window off the screen); a longer
    // text scrolls in the box and is elided in the list.
    cb_Targy->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb_Targy->setMinimumContentsLength(kSubjectShownLength);
    cb_Targy->view()->setTextElideMode(Qt::ElideRight);
    connect(cb_Targy->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // previousSubject_ tracks the subject text. A one-character edit while it is empty is
        // upper-cased with the locale, e.g. "a" becomes "A".
        if (previousSubject_.isEmpty() && text.size() == 1) cb_Targy->lineEdit()->setText(QLocale().toUpper(text));
    });
    connect(cb_Targy, &QComboBox::editTextChanged, this, [this](const QString& text) { previousSubject_ = text; });
    addRow("Tárgy", cb_Targy);

    dt_Datum = DatePicker("Dátum", record_.Datum);
    addRow("Dátum", dt_Datum);
    ed_Ugyintezo = NameBox();
    btnUgyintezo = PickerButton(ed_Ugyintezo, record_.Ugyintezo, "ugyintezo");
    addRow("Ügyintéző", ed_Ugyintezo, btnUgyintezo);
    ed_Ugyfel = NameBox();
    btnUgyfel = PickerButton(ed_Ugyfel, record_.Ugyfel, "ugyfel");
    addRow("Ügyfél", ed_Ugyfel, btnUgyfel);

    ed_Szamlaszam = new QLineEdit(this);
    ed_Szamlaszam->setMaxLength(50);
    // InvoiceNumber and CurrentRecord also upper-case the text with the locale before it is
    // compared or saved.
    ed_Szamlaszam->setValidator(new UpperCaseValidator(ed_Szamlaszam));
    addRow("Számlaszám", ed_Szamlaszam);
    dt_Kiadva = DatePicker("Kiadva", record_.DatKiadva);
    addRow("Kiadva", dt_Kiadva);
    dt_Fizhat = DatePicker("Fizetési határidő", record_.DatFizhat);
    addRow("Fizetési határidő", dt_Fizhat);
    dt_Telj = DatePicker("Teljesítés", record_.DatTelj);
    addRow("Teljesítés", dt_Telj);

    cb_Penznem = new QComboBox(this);
    cb_Penznem->setEditable(true);
    cb_Penznem->setInsertPolicy(QComboBox::NoInsert);
    // The currencies come from the penznem table. A typed code is at most three characters and is
    // upper-cased on save.
    FillComboFromSql(cb_Penznem, "SELECT penznem FROM penznem ORDER BY 1;", "");
    cb_Penznem->lineEdit()->setMaxLength(3);
    cb_Penznem->setValidator(new UpperCaseValidator(cb_Penznem));
    addRow("Pénznem", cb_Penznem);

    ed_Szamlaertek = new QLineEdit(this);
    ed_Szamlaertek->setAlignment(Qt::AlignRight);
    // Room for 15 digits with their group blanks, a sign and two decimals.
    ed_Szamlaertek->setMaxLength(32);
    MakeLarge(ed_Szamlaertek);
    addRow("Számlaérték", ed_Szamlaertek);

    ed_Csoport = NameBox();
    btnCsoport = PickerButton(ed_Csoport, record_.Csoport, "csoport");
    addRow("Csoport", ed_Csoport, btnCsoport);
    ed_Fiztip = NameBox();
    btnFiztip = PickerButton(ed_Fiztip, record_.Fiztip, "fiztip");
    addRow("Fizetési mód", ed_Fiztip, btnFiztip);

    ed_Megjegyzes = new QLineEdit(this);
    ed_Megjegyzes->setMaxLength(100);
    addRow("Megjegyzés", ed_Megjegyzes);

    gb_Statusz = new QGroupBox(U("Státusz"), this);
    auto* statusLayout = new QHBoxLayout(gb_Statusz);
    const char* statusNames[3] = {"Beérkezett", "Fizethető", "Fizetve"};
    for (int i = 0; i < 3; ++i) {
        rb_Statusz[i] = new QRadioButton(U(statusNames[i]), gb_Statusz);
        statusLayout->addWidget(rb_Statusz[i]);
    }
    // The group shows only with the status workflow. Without it ChosenStatus returns 0, so no step
    // is taken.
    gb_Statusz->setVisible(AppState.StatusWorkflow);
    // The allowed steps depend on the direction, so they are re-evaluated when it changes.
    connect(rb_Bejovo, &QRadioButton::toggled, this, &Tfrm_Szerkeszt::EnableStatusSteps);
    grid->addWidget(gb_Statusz, row++, 1, 1, 2);

    ed_Origfilenev = new QLineEdit(this);
    ed_Origfilenev->setReadOnly(true);
    auto* attach = new QPushButton(U("Választ"), this);
    auto* clear = new QPushButton(U("Törlés"), this);
    auto* scan = new QPushButton(U("Beolvasás"), this);
    auto* attachButtons = new QHBoxLayout;
    attachButtons->addWidget(ed_Origfilenev, 1);
    attachButtons->addWidget(attach);
    attachButtons->addWidget(clear);
    attachButtons->addWidget(scan);
    grid->addWidget(new QLabel(U("Csatolt file 1."), this), row, 0);
    grid->addLayout(attachButtons, row++, 1, 1, 2);

    preview_ = new QLabel(this);
    preview_->setMinimumSize(210, 297);
    preview_->setAlignment(Qt::AlignCenter);
    // The unique_ptr member is destroyed before the window's child widgets, so the panel never
    // outlives its host or its preview label.
    attachments_ = std::make_unique<AttachmentPanel>(*this, preview_, this);
    connect(attach, &QPushButton::clicked, this, [this] { attachments_->AttachFile(); });
    connect(clear, &QPushButton::clicked, this, [this] { attachments_->ClearAttachment(); });
    connect(scan, &QPushButton::clicked, this, [this] { attachments_->ScanPage(); });

    btnOk = new QPushButton("OK", this);
    btnMegsem = new QPushButton(U("Mégsem"), this);
    connect(btnOk, &QPushButton::clicked, this, &Tfrm_Szerkeszt::aOk);
    connect(btnMegsem, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnMegsem);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(preview_, 0, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(buttons);
}

void Tfrm_Szerkeszt::ShowRecord() {
    // An empty optional shows an empty field, which IntFromEdit reads back as empty.
    ed_Iktatoszam->setText(record_.Iktatoszam ? QString::number(*record_.Iktatoszam) : QString());
    ed_Alszam->setText(record_.Alszam ? QString::number(*record_.Alszam) : QString());
    // Irany 1 checks Bejövő and 2 checks Kimenő; any other value leaves both unchecked.
    rb_Bejovo->setChecked(record_.Irany.value_or(0) == 1);
    rb_Kimeno->setChecked(record_.Irany.value_or(0) == 2);
    cb_Targy->setEditText(ToUi(record_.Targy));
    // previousSubject_ starts as the shown subject, so the first-letter rule does not act on an
    // existing subject.
    previousSubject_ = cb_Targy->currentText();
    ed_Szamlaszam->setText(ToUi(record_.Szamlaszam));
    cb_Penznem->setEditText(ToUi(record_.Penznem));
    // shownAmount_ keeps the exact text shown; CurrentRecord re-reads the amount only when the
    // field differs from it.
    shownAmount_ = ToUi(FormatFloat(kAmountFormat, record_.Szamlaertek));
    ed_Szamlaertek->setText(shownAmount_);
    ed_Megjegyzes->setText(ToUi(record_.Megjegyzes));
    ed_Origfilenev->setText(ToUi(record_.Origfilenev));
    // Statusz 1 to 3 checks the matching button; 0 or no value checks none.
    for (int i = 0; i < 3; ++i) rb_Statusz[i]->setChecked(record_.Statusz.value_or(0) == i + 1);
    EnableStatusSteps();
    // An unset key is looked up as 0.
    ed_Csoport->setText(ToUi(LookupName(db_, record_.Csoport.value_or(0), "csoport", "")));
    ed_Ugyintezo->setText(ToUi(LookupName(db_, record_.Ugyintezo.value_or(0), "ugyintezo", "")));
    ed_Ugyfel->setText(ToUi(LookupName(db_, record_.Ugyfel.value_or(0), "ugyfel", "")));
    ed_Tipus->setText(ToUi(LookupName(db_, record_.Tipus.value_or(0), "tipus", "")));
    ed_Fiztip->setText(ToUi(LookupName(db_, record_.Fiztip.value_or(0), "fiztip", "")));
}

EntryRecord Tfrm_Szerkeszt::CurrentRecord() const {
    // Starts from record_, so the picker keys, iktato and attachment columns come along; the
    // form's fields overwrite the rest.
    EntryRecord r = record_;
    r.Iktatoszam = IntFromEdit(ed_Iktatoszam);
    r.Alszam = IntFromEdit(ed_Alszam);
    // With neither button checked, Irany keeps record_'s value.
    if (rb_Bejovo->isChecked()) r.Irany = 1;
    if (rb_Kimeno->isChecked()) r.Irany = 2;
    r.Targy = FromUi(cb_Targy->currentText());
    r.Szamlaszam = FromUi(QLocale().toUpper(ed_Szamlaszam->text()));
    r.Penznem = FromUi(QLocale().toUpper(cb_Penznem->currentText()));
    // The amount as shown keeps every digit it was read with; only a typed
    // one is read again.
    if (ed_Szamlaertek->text() != shownAmount_) {
        const AmountReading amount = ParseAmount(FromUi(ed_Szamlaertek->text()));
        if (!amount.Value) throw std::runtime_error(amount.Refusal);
        r.Szamlaertek = *amount.Value;
    }
    r.Megjegyzes = FromUi(ed_Megjegyzes->text());
    // The status stays the saved one. A chosen step is written separately by SaveRow through
    // SetEntryStatus.
    r.Statusz = saved_.Statusz;
    // Each date may throw, which stops the save before anything is written.
    r.Datum = DateFromField(dt_Datum);
    r.DatKiadva = DateFromField(dt_Kiadva);
    r.DatFizhat = DateFromField(dt_Fizhat);
    r.DatTelj = DateFromField(dt_Telj);
    return r;
}

namespace {

// Packs the target, the current status, the direction (2 outgoing, 1 incoming) and the user's
// rights for DecideStatusStep.
StatusStepRequest StepRequest(int target, int status, bool outgoing) {
    StatusStepRequest request;
    request.target = target;
    request.status = status;
    request.irany = outgoing ? 2 : 1;
    request.alairhat = AppState.alairhat;
    request.kifizethet = AppState.kifizethet;
    request.workflow = AppState.StatusWorkflow;
    return request;
}

}  // namespace

void Tfrm_Szerkeszt::EnableStatusSteps() {
    // A step the user may not take is greyed out, its reason as a tip; the
    // saved status itself stays choosable so a tick can be taken back.
    const int status = saved_.Statusz.value_or(0);
    for (int i = 0; i < 3; ++i) {
        const StatusStepDecision d = DecideStatusStep(StepRequest(i + 1, status, rb_Kimeno->isChecked()));
        // For example, with saved status 2, button 2 stays enabled even when DecideStatusStep
        // refuses it, so the user can return to it.
        const bool allowed = status == i + 1 || d.kind == StatusStepKind::Run || d.kind == StatusStepKind::Ask;
        rb_Statusz[i]->setEnabled(allowed);
        rb_Statusz[i]->setToolTip(d.kind == StatusStepKind::Refuse ? ToUi(d.message) : QString());
    }
}

int Tfrm_Szerkeszt::ChosenStatus() const {
    // Without the workflow no step is ever chosen, whatever the hidden buttons show.
    if (!AppState.StatusWorkflow) return 0;
    for (int i = 0; i < 3; ++i)
        if (rb_Statusz[i]->isChecked()) return i + 1;
    return 0;
}

bool Tfrm_Szerkeszt::AcceptStatusStep(int& step) {
    step = 0;
    const int target = ChosenStatus();
    const int status = saved_.Statusz.value_or(0);
    // No button checked, or the saved status checked, means no step, and step stays 0.
    if (target == 0 || target == status) return true;
    // The same decision as the register's status commands: the greyed
    // buttons are only a hint, this is the rule.
    const StatusStepDecision d = DecideStatusStep(StepRequest(target, status, rb_Kimeno->isChecked()));
    switch (d.kind) {
        case StatusStepKind::Nothing:
            return true;
        case StatusStepKind::MissingRight:
            ShowError(P("Nincs jogosultság a művelethez."), this);
            return false;
        case StatusStepKind::Refuse:
            ShowError(d.message, this);
            return false;
        case StatusStepKind::Ask:
            if (!AskYesNo(d.message, P("Megerősítés"), this)) return false;
            break;
        case StatusStepKind::Run:
            break;
    }
    // Reached after Run or a confirmed Ask. SaveRow writes the step after the row.
    step = target;
    return true;
}

void Tfrm_Szerkeszt::Pick(QPushButton* button, QLineEdit* nameBox, std::optional<int>& key, const std::string& table) {
    std::string name;
    // An unset key opens the picker with 0 as the current one.
    const int current = key.value_or(0);
    int chosen = -1;
    if (table == "ugyfel")
        chosen = PickClient(current, true, name, P("Ügyfél választás"), this);
    else if (table == "fiztip")
        chosen = PickPaymentMethod(current, true, name);
    else if (table == "ugyintezo")
        chosen = PickCode(current, true, table, name, P("Ügyintéző"), this);
    else if (table == "tipus")
        chosen = PickCode(current, true, table, name, P("Típus"), this);
    else
        chosen = PickCode(current, true, table, name, P("Csoport"), this);
    // -1 is a cancelled pick: the key and the shown name stay as they were.
    if (chosen != -1) {
        key = chosen;
        nameBox->setText(ToUi(name));
    }
    // The button takes no Tab focus, so focus moves on as if Tab had been pressed.
    FocusAfter(button);
}

void Tfrm_Szerkeszt::FocusAfter(QWidget* widget) {
    // Walks the focus chain from the widget to the first visible, enabled, Tab-focusable widget of
    // this window, stopping after one full turn.
    for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this) && next->isEnabled() &&
            next->window() == this) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Upper-cased with the locale, the same form CurrentRecord saves, so the duplicate test looks for
// what will be written.
std::string Tfrm_Szerkeszt::InvoiceNumber() const { return FromUi(QLocale().toUpper(ed_Szamlaszam->text())); }

bool Tfrm_Szerkeszt::InvoiceNumberExists() const {
    const std::string number = InvoiceNumber();
    if (number.empty()) return false;
    // After an intermediate save the entry's own row carries the number too.
    std::string sql = "SELECT szamlaszam FROM iktato WHERE szamlaszam = " + SqlQuote(Variant(number));
    // For example, after an intermediate save gave iktato 57, row 57 is left out so the entry does
    // not find its own number.
    if (record_.Iktato > 0) sql += " AND iktato <> " + std::to_string(record_.Iktato);
    // Any returned text means a duplicate. The empty fallback stands for no row.
    return !db_.ScalarTextOr(sql + ";", "", 0).empty();
}

bool Tfrm_Szerkeszt::ConfirmInvoiceNumber() {
    // Only a new entry is asked; an edited entry, or a number not found, passes.
    if (!newEntryFlag_ || !InvoiceNumberExists()) return true;
    return AskYesNo(P("Ez a számlaszám már korábban létezett. Folytatod?"), P("Megerősítés"), this);
}

void Tfrm_Szerkeszt::SaveRow(bool writeLog, int statusStep) {
    EntryRecord r = CurrentRecord();
    // A row without iktato (0 or below) is a first save. If the proposed number was taken
    // meanwhile, SaveNewEntry reports the number it gave, and the user is told.
    if (r.Iktato <= 0) {
        r.Iktato = 0;
        const FirstSaveResult saved =
            SaveNewEntry(db_, r, numberingYear_, proposedNumber_, writeLog, AppState.UserName);
        // Both copies now hold the written row; later saves are compared against saved_.
        record_ = saved_ = r;
        ed_Iktatoszam->setText(QString::number(saved.Number));
        if (saved.NumberChanged)
            ShowInfo(P("A javasolt iktatószámot közben másik bejegyzés kapta meg, ez a bejegyzés a(z) ") +
                         std::to_string(saved.Number) + P(". iktatószámot kapta."),
                     this);
    } else {
        // UpdateEntry receives the last saved row beside the new one.
        UpdateEntry(db_, saved_, r, writeLog, AppState.UserName);
        record_ = saved_ = r;
    }
    if (statusStep != 0) {
        // The step is written after the row. Only then do both copies take it and the buttons get
        // re-evaluated against the new saved status.
        SetEntryStatus(db_, r.Iktato, AppState.UserName, statusStep);
        record_.Statusz = saved_.Statusz = statusStep;
        EnableStatusSteps();
    }
}

void Tfrm_Szerkeszt::SaveAndClose() {
    // Each check can stop the save, and the window stays open.
    if (!DateField::CheckAll(this)) return;
    int statusStep = 0;
    if (!AcceptStatusStep(statusStep)) return;
    // A refused save is shown as every other error; the window stays open
    // with what was typed, to be corrected and saved again.
    if (!RunCommand([this, statusStep] { SaveRow(true, statusStep); }, this)) return;
    accept();
}

void Tfrm_Szerkeszt::aOk() {
    // OK asks the duplicate invoice question first; the confirm hook reaches SaveAndClose without
    // it.
    if (!ConfirmInvoiceNumber()) return;
    SaveAndClose();
}

void Tfrm_Szerkeszt::ConfirmAtOnce() { SaveAndClose(); }

long long Tfrm_Szerkeszt::SaveRowForAttachment(bool clearNewEntryFlag) {
    // The status step waits for "OK": an attachment is no confirmation.
    SaveRow(false, 0);
    // After a scan the flag stays set, so a later OK still asks the duplicate question, and
    // InvoiceNumberExists leaves this row out by its iktato.
    if (clearNewEntryFlag) newEntryFlag_ = false;
    return record_.Iktato;
}

void Tfrm_Szerkeszt::SetAttachment(const std::string& filenev, const std::string& origfilenev) {
    record_.Filenev = filenev;
    record_.Origfilenev = origfilenev;
    // Only record_ and the shown name change. The next save writes the columns, since
    // CurrentRecord starts from record_.
    ed_Origfilenev->setText(ToUi(origfilenev));
}

void Tfrm_Szerkeszt::LockInvoiceNumber() {
    ed_Szamlaszam->setReadOnly(true);
    QPalette palette = ed_Szamlaszam->palette();
    // The button colour marks the field as locked; it stays read-only until the window closes.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ed_Szamlaszam->setPalette(palette);
}
