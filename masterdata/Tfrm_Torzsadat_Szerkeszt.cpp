/*
 * Edits one row of an integer-keyed code table in a RowEditorDialog: one name edit that
 * capitalises its first letter, and a grey, right-aligned label showing the key. Prepare must run
 * before Run. It opens the row, binds the name edit and fills the key label from the opened row.
 * EditCodeRow runs the dialog on the shared connection and turns its result into an integer: -1
 * when cancelled, otherwise the saved key.
 */
#include "Tfrm_Torzsadat_Szerkeszt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "CodeTableRules.h"
#include "MessageBoxes.h"
#include "SharedConnection.h"
#include "TmySQLTable.h"
#include "TypedCapitals.h"
#include "UiText.h"

Tfrm_Torzsadat_Szerkeszt::Tfrm_Torzsadat_Szerkeszt(TmySQLDatabase& database, const std::string& table,
                                                   const std::string& caption, QWidget* parent)
    : RowEditorDialog(database, "frm_Torzsadat_Szerkeszt", parent), table_(table) {
    if (!IsPlainTableName(table)) throw std::invalid_argument("Not a code table: " + table);
    setWindowTitle(ToUi(caption));
    Label1 = new QLabel(ToUi(caption), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(Edit1->fontMetrics().averageCharWidth() * 45);
    Label1->setBuddy(Edit1);
    KeyText = new QLabel(this);
    KeyText->setObjectName(QStringLiteral("KeyText"));
    KeyText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette grey = KeyText->palette();
    // The label takes its own palette's disabled text colour, so the key reads as grey information
    // rather than an input.
    grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
    KeyText->setPalette(grey);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(KeyText, 0, 1);
    // The name edit spans both grid columns, under the caption and the key.
    layout->addWidget(Edit1, 1, 0, 1, 2);
    layout->addLayout(ButtonRow(), 2, 0, 1, 2);
    TypedCapitals::Install(Edit1,
                           [](const std::string& text, int, char typed) { return FirstLetterCapital(text, typed); });
    FinishLayout();
    Edit1->setFocus();
}

void Tfrm_Torzsadat_Szerkeszt::Prepare(int id) {
    // -1 opens the row with a null Variant, which gives a new row.
    OpenRow(table_, table_, id == -1 ? Variant() : Variant(id));
    Bind(Edit1, CodeNameField(table_));
    // The key text is filled once, after OpenRow, from the opened row's key field.
    KeyText->setText(ToUi(Tbl().FieldByName(table_).AsString()));
}

// Unlike the text-keyed editor, the message is shown through ShowApplicationError, without the
// "Hibás adat megadás" prefix.
void Tfrm_Torzsadat_Szerkeszt::ReportPostError(const std::string& message) { ShowApplicationError(message, this); }

int EditCodeRow(int id, const std::string& table, const std::string& caption, QWidget* parent) {
    Tfrm_Torzsadat_Szerkeszt editor(SharedDatabase(), table, caption, parent);
    editor.Prepare(id);
    if (!editor.Run()) return -1;
    const Variant key = editor.SavedKey();
    // A saved key that reads as NULL becomes 0, which callers can tell apart from the -1 of a
    // cancelled run.
    return key.IsNull() ? 0 : key.AsInt();
}
