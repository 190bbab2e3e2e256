/*
 * Edits one row of a text-keyed code table in a RowEditorDialog: a code edit in large bold type
 * and a name edit that capitalises its first letter. Prepare must run before Run. It opens the
 * row, or a new one for an empty key, and binds both edits to the key and name columns. Before
 * saving, CanSave refuses a blank code. A failed post is reported with the message it brought
 * back. EditStrCodeRow connects these steps on the shared connection and passes back the saved
 * key.
 */
#include "Tfrm_TorzsadatStr_Szerkeszt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "CodePage.h"
#include "CodeTableRules.h"
#include "MessageBoxes.h"
#include "SharedConnection.h"
#include "TmySQLTable.h"
#include "TypedCapitals.h"
#include "UiText.h"

Tfrm_TorzsadatStr_Szerkeszt::Tfrm_TorzsadatStr_Szerkeszt(TmySQLDatabase& database, const std::string& table,
                                                         const std::string& caption, QWidget* parent)
    : RowEditorDialog(database, "frm_TorzsadatStr_Szerkeszt", parent), table_(table) {
    if (!IsPlainTableName(table)) throw std::invalid_argument("Not a code table: " + table);
    setWindowTitle(ToUi(caption));
    Label1 = new QLabel(U("Kód"), this);
    Label2 = new QLabel(ToUi(caption), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont large = Edit1->font();
    large.setBold(true);
    // The code font is one and a half times the edit's default point size, in bold.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    Edit1->setFont(large);
    // The width is measured after setFont, so it fits about eight average characters of the
    // enlarged font.
    Edit1->setMaximumWidth(Edit1->fontMetrics().averageCharWidth() * 8);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The name edit is at least about 45 average characters wide.
    Edit2->setMinimumWidth(Edit2->fontMetrics().averageCharWidth() * 45);
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(Label2, 2, 0);
    layout->addWidget(Edit2, 3, 0);
    layout->addLayout(ButtonRow(), 4, 0);
    // Only the name edit gets the capitalising hook, and the code stays as typed. The lambda
    // ignores the caret, so only a letter typed into an empty name is raised.
    TypedCapitals::Install(Edit2,
                           [](const std::string& text, int, char typed) { return FirstLetterCapital(text, typed); });
    FinishLayout();
    Edit1->setFocus();
}

void Tfrm_TorzsadatStr_Szerkeszt::Prepare(const std::string& key) {
    // An empty key opens the row with a null Variant, which gives a new row.
    OpenRow(table_, table_, key.empty() ? Variant() : Variant(key), table_);
    Bind(Edit1, table_);
    Bind(Edit2, CodeNameField(table_));
}

bool Tfrm_TorzsadatStr_Szerkeszt::CanSave() {
    // A row with an empty code is never listed: saved, it would vanish with
    // everything typed into it.
    if (!Edit1->text().trimmed().isEmpty()) return true;
    // The text is trimmed first, so a code made only of spaces is refused like an empty one.
    ShowError(Utf8ToCp1250("Hibás adat megadás: a kód nem lehet üres."), this);
    // Focus goes back to the code edit so the user can type the code at once. Returning false
    // holds back the save.
    Edit1->setFocus();
    return false;
}

void Tfrm_TorzsadatStr_Szerkeszt::ReportPostError(const std::string& message) {
    // The prefix is converted to Windows-1250 and the message is appended as it arrived.
    ShowError(Utf8ToCp1250("Hibás adat megadás: ") + message, this);
}

void EditStrCodeRow(const std::string& key, const std::string& table, std::string& savedKey, const std::string& caption,
                    QWidget* parent) {
    // Clearing savedKey first means any run that does not save leaves it empty.
    savedKey.clear();
    Tfrm_TorzsadatStr_Szerkeszt editor(SharedDatabase(), table, caption, parent);
    editor.Prepare(key);
    // SavedKey is read only when Run reports a save.
    if (editor.Run()) savedKey = editor.SavedKey().AsString();
}
