/*
 * Asks for a whole number. The edit starts with the given value selected, and a key filter blocks
 * unwanted characters as they are typed. "OK" runs Confirm, which parses the whole text with
 * ReadWholeNumber. Only a whole reading is stored in value_ and accepted; anything else shows an
 * error and keeps the dialog open.
 */
#include "Tfrm_Inp.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "CodePage.h"
#include "DialogSeam.h"
#include "InputDialogs.h"
#include "MessageBoxes.h"
#include "TEditEx.h"
#include "UiText.h"
#include "WholeNumberInput.h"

Tfrm_Inp::Tfrm_Inp(const std::string& caption, const std::string& prompt, int value)
    : PromptDialog("frm_Inp", ToUi(caption), false), value_(value) {
    Label1 = new QLabel(ToUi(prompt), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label1->setFixedWidth(280);
    // Leaves room for two lines of the wrapped prompt plus 4 pixels.
    Label1->setMinimumHeight(2 * Label1->fontMetrics().lineSpacing() + 4);

    Edit1 = new TEditEx(this);
    Edit1->SetAlignment(TEditEx::TAlignment::taRightJustify);
    QFont large = Edit1->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    Edit1->setFont(large);
    Edit1->setText(QString::number(value));
    Edit1->selectAll();
    // Sends Edit1's key presses through eventFilter below before the edit sees them.
    Edit1->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 1, 0);
    layout->addLayout(ButtonRow(), 2, 0);
    connect(ok_, &QPushButton::clicked, this, &Tfrm_Inp::Confirm);
    FinishLayout();
    Edit1->setFocus();
}

bool Tfrm_Inp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        // Returning true below swallows the key press, so the edit never receives it.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Characters other than digits, '-' and ',' never reach the edit;
        // keys without a printable character (editing, moving, Enter) do.
        if (text.size() == 1 && text.at(0).isPrint() && !WholeNumberAcceptsChar(text.at(0).toLatin1())) return true;
    }
    return PromptDialog::eventFilter(watched, event);
}

void Tfrm_Inp::Confirm() {
    const WholeNumberReading reading = ReadWholeNumber(FromUi(Edit1->text()));
    if (!reading.Whole) {
        ShowError(Utf8ToCp1250("Ehhez a mértékegységhez csak egész szám adható."), this);
        return;
    }
    value_ = reading.Value;
    accept();
}

bool InputNumber(const std::string& caption, const std::string& prompt, int& value) {
    Tfrm_Inp window(caption, prompt, value);
    if (DialogSeam::Exec(window) != QDialog::Accepted) return false;
    // On cancel the caller's value is left as it was.
    value = window.Value();
    return true;
}
