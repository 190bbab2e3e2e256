/*
 * Asks for one line of text in the shared prompt frame. Unless mixedCase is set, the text is
 * upper-cased when the dialog opens and again after each user edit, with the cursor kept in place.
 * Value turns the edit's text back into program text.
 */
#include "Tfrm_InpStr.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DialogSeam.h"
#include "InputDialogs.h"
#include "UiText.h"

namespace {

// Letter by letter, so that no letter turns into two (ß stays ß).
QString UpperCase(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

}  // namespace

Tfrm_InpStr::Tfrm_InpStr(const std::string& caption, const std::string& prompt, const std::string& value, int maxLength,
                         bool mixedCase)
    : PromptDialog("frm_InpStr", ToUi(caption), false), mixedCase_(mixedCase) {
    Label1 = new QLabel(ToUi(prompt), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label1->setFixedWidth(300);
    Label1->setMinimumHeight(2 * Label1->fontMetrics().lineSpacing() + 4);

    Edit1 = new QLineEdit(this);
    // -1 means no limit; any other negative value is clamped to 0.
    if (maxLength != -1) Edit1->setMaxLength(qMax(0, maxLength));
    Edit1->setText(ToUi(value));
    if (!mixedCase_) {
        KeepUpperCase();
        // textEdited fires only for the user's edits, not for setText, so the setText in
        // KeepUpperCase does not call it again.
        connect(Edit1, &QLineEdit::textEdited, this, &Tfrm_InpStr::KeepUpperCase);
    }
    Edit1->selectAll();

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture(), 0, 0, 2, 1);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Edit1, 1, 1);
    layout->addLayout(ButtonRow(), 2, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    FinishLayout();
    Edit1->setFocus();
}

void Tfrm_InpStr::KeepUpperCase() {
    const QString upper = UpperCase(Edit1->text());
    // An unchanged text is left alone, so the edit is not reset for nothing.
    if (upper == Edit1->text()) return;
    const int cursor = Edit1->cursorPosition();
    // setText moves the cursor to the end, so its old position is restored. Letter-by-letter
    // upper-casing keeps the length, so that position still fits.
    Edit1->setText(upper);
    Edit1->setCursorPosition(cursor);
}

std::string Tfrm_InpStr::Value() const { return FromUi(Edit1->text()); }

bool InputText(const std::string& caption, const std::string& prompt, std::string& value, int maxLength,
               bool mixedCase) {
    Tfrm_InpStr window(caption, prompt, value, maxLength, mixedCase);
    if (DialogSeam::Exec(window) != QDialog::Accepted) return false;
    value = window.Value();
    return true;
}
