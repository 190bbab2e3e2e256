/*
 * Shows one date field in the shared prompt frame. Only the calendar date is edited; the given
 * value's time of day is carried through unchanged. Enter presses "OK", which accepts only after
 * DateField::CheckAll approves the fields.
 */
#include "Tfrm_Datumbe.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "DateField.h"
#include "DialogSeam.h"
#include "InputDialogs.h"
#include "UiDate.h"
#include "UiText.h"

Tfrm_Datumbe::Tfrm_Datumbe(TDateTime date, const std::string& caption)
    : PromptDialog("frm_Datumbe", caption.empty() ? QStringLiteral("Dátum megadása") : ToUi(caption), false),
      timeOfDay_(date - std::floor(date)) {
    DateTimePicker1 = new DateField(QStringLiteral("Dátum"), this);
    DateTimePicker1->setDate(ToQDate(date));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture(), 0, 0);
    layout->addWidget(DateTimePicker1, 0, 1, Qt::AlignVCenter);
    layout->addLayout(ButtonRow(), 1, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (DateField::CheckAll(this)) accept();
    });
    FinishLayout();
    DateTimePicker1->setFocus();
}

TDateTime Tfrm_Datumbe::Value() const { return FromQDate(DateTimePicker1->date()) + timeOfDay_; }

bool InputDate(TDateTime& date, const std::string& caption) {
    Tfrm_Datumbe window(date, caption);
    // On cancel the caller's date is left untouched.
    if (DialogSeam::Exec(window) != QDialog::Accepted) return false;
    date = window.Value();
    return true;
}
