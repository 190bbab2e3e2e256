/*
 * The client editor built on RowEditorDialog. The constructor lays out a picture beside one label
 * and edit per entry of rows_; Prepare opens the row and binds each edit to its column, and Run
 * shows the dialog. rows_ is the one list tying columns to edits, and FieldEdit looks them up
 * there, so it returns null until the constructor's loop has made them. Leaving the postcode fills
 * an empty town. The random source only chooses the picture and can be replaced by the caller.
 */
#include "Tfrm_TorzsUgyfel_Szerkeszt.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "ClientPictures.h"
#include "ClientRules.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "MessageBoxes.h"
#include "SharedConnection.h"
#include "TmySQLDatabase.h"
#include "TmySQLTable.h"
#include "TypedCapitals.h"
#include "UiText.h"

Tfrm_TorzsUgyfel_Szerkeszt::RandomSource Tfrm_TorzsUgyfel_Szerkeszt::DefaultRandom() {
    // bounded(bound) gives 0 .. bound - 1, so bound must be positive.
    return [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); };
}

Tfrm_TorzsUgyfel_Szerkeszt::Tfrm_TorzsUgyfel_Szerkeszt(TmySQLDatabase& database, const RandomSource& random,
                                                       QWidget* parent)
    : RowEditorDialog(database, "frm_TorzsUgyfel_Szerkeszt", parent) {
    setWindowTitle(U("Ügyfél szerkesztés"));
    rows_ = {{"ugyfel_nev", "Ügyfél neve", nullptr},
             {"ui", "Ügyintéző", nullptr},
             {"telefon", "Telefon", nullptr},
             {"irsz", "Irsz.", nullptr},
             {"varos", "Település", nullptr},
             {"cim", "Cím", nullptr},
             {"emil", "E-mail", nullptr}};

    pictureIndex_ = ClientPictureIndex(random(ClientPictureRolls));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ClientPicture(pictureIndex_));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* layout = new QGridLayout(this);
    // The picture spans every field row in column 0.
    layout->addWidget(Image1, 0, 0, static_cast<int>(rows_.size()), 1);
    int line = 0;
    for (Row& row : rows_) {
        auto* label = new QLabel(QString::fromUtf8(row.label), this);
        row.edit = new QLineEdit(this);
        row.edit->setObjectName(QString::fromLatin1(row.field));
        // At least 40 average characters wide.
        row.edit->setMinimumWidth(row.edit->fontMetrics().averageCharWidth() * 40);
        label->setBuddy(row.edit);
        layout->addWidget(label, line, 1);
        layout->addWidget(row.edit, line, 2);
        ++line;
    }
    QFont bold = rows_[0].edit->font();
    bold.setBold(true);
    rows_[0].edit->setFont(bold);
    // Looked up after the loop, when the edits exist; the postcode edit is then narrowed to 10
    // characters.
    irsz_ = FieldEdit("irsz");
    varos_ = FieldEdit("varos");
    irsz_->setMaximumWidth(irsz_->fontMetrics().averageCharWidth() * 10);
    // The buttons go on the row after the last field and span all three columns.
    layout->addLayout(ButtonRow(), line, 0, 1, 3);

    TypedCapitals::Install(FieldEdit("ugyfel_nev"), &CapitaliseTyped);
    TypedCapitals::Install(FieldEdit("ui"), &CapitaliseTyped);
    irsz_->installEventFilter(this);
    FinishLayout();
    rows_[0].edit->setFocus();
}

QLineEdit* Tfrm_TorzsUgyfel_Szerkeszt::FieldEdit(const std::string& fieldName) const {
    for (const Row& row : rows_)
        if (fieldName == row.field) return row.edit;
    return nullptr;
}

void Tfrm_TorzsUgyfel_Szerkeszt::Prepare(int id) {
    OpenRow("ugyfel", "ugyfel", id == -1 ? Variant() : Variant(id));
    // OpenRow comes first, so the edits are bound to the row just opened.
    for (const Row& row : rows_) Bind(row.edit, row.field);
}

void Tfrm_TorzsUgyfel_Szerkeszt::ReportPostError(const std::string& message) { ShowApplicationError(message, this); }

bool Tfrm_TorzsUgyfel_Szerkeszt::eventFilter(QObject* watched, QEvent* event) {
    // The lookup runs each time the postcode loses focus, and the event still goes on to the base
    // filter.
    if (watched == irsz_ && event->type() == QEvent::FocusOut) RunCommand([this] { FillTown(); }, this);
    return RowEditorDialog::eventFilter(watched, event);
}

void Tfrm_TorzsUgyfel_Szerkeszt::FillTown() {
    // A town already there is the user's: never overwritten.
    if (!varos_->text().isEmpty()) return;
    // An empty result, whether the postcode is unknown or blank, leaves the town empty.
    const std::string town = Tbl().Database()->ScalarTextOr(PostcodeTownSql(FromUi(irsz_->text())), "", 0);
    if (!town.empty()) varos_->setText(ToUi(town));
}

int EditClient(int id, QWidget* parent) {
    Tfrm_TorzsUgyfel_Szerkeszt editor(SharedDatabase(), Tfrm_TorzsUgyfel_Szerkeszt::DefaultRandom(), parent);
    editor.Prepare(id);
    if (!editor.Run()) return -1;
    // A cancelled run gives -1; otherwise the saved key, which for a new client is the one it
    // received.
    return editor.SavedKey().AsInt();
}
