/*
 * Edits a start and an end date in the shared frame, where Enter moves on to the next control. The
 * pickers show dates only; SetPeriod stores each time of day apart, and Start and End add it back.
 * The preset buttons go through ApplyPreset, which takes a Period from PresetPeriod and sets both
 * pickers through the same SetPeriod.
 */
#include "Tfrm_Idoszak.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "Clock.h"
#include "DateField.h"
#include "DialogSeam.h"
#include "InputDialogs.h"
#include "UiDate.h"
#include "UiText.h"

namespace {

// Pairs each preset with its button caption, given as UTF-8 text.
struct PresetButtonText {
    PeriodPreset preset;
    const char* utf8Text;
};

// Top to bottom.
constexpr PresetButtonText kPresets[] = {
    {PeriodPreset::Today, "Csak a mai nap"}, {PeriodPreset::ThisWeek, "Ez a hét"},
    {PeriodPreset::ThisMonth, "Ez a hónap"}, {PeriodPreset::LastMonth, "Múlt hónap"},
    {PeriodPreset::ThisYear, "Idén"},
};

// The value's fractional part: 12.75 gives 0.75, 12.0 gives 0.
TDateTime TimeOfDay(TDateTime value) { return value - std::floor(value); }

}  // namespace

Tfrm_Idoszak::Tfrm_Idoszak(TDateTime start, TDateTime end, const std::string& caption)
    : PromptDialog("frm_Idoszak", caption.empty() ? QStringLiteral("Időszak megadása") : ToUi(caption), true) {
    auto* period = new QGroupBox(QStringLiteral("Időszak"), this);
    DateTimePicker1 = new DateField(QStringLiteral("Időszak kezdete"), period);
    DateTimePicker2 = new DateField(QStringLiteral("Időszak vége"), period);
    auto* periodLayout = new QVBoxLayout(period);
    periodLayout->addWidget(DateTimePicker1);
    periodLayout->addWidget(DateTimePicker2);
    periodLayout->addStretch(1);

    auto* presets = new QGroupBox(QStringLiteral("Intervallum"), this);
    auto* presetLayout = new QVBoxLayout(presets);
    for (const PresetButtonText& p : kPresets) {
        auto* button = new QPushButton(QString::fromUtf8(p.utf8Text), presets);
        // Not auto-default, so focusing a preset never makes Enter press it instead of "OK".
        button->setAutoDefault(false);
        // Indexed by the enum's value, so each preset's value must be below 5, the size of
        // presetButtons_.
        presetButtons_[static_cast<int>(p.preset)] = button;
        presetLayout->addWidget(button);
        const PeriodPreset preset = p.preset;
        connect(button, &QPushButton::clicked, this, [this, preset] { ApplyPreset(preset); });
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture(), 0, 0);
    layout->addWidget(period, 0, 1);
    layout->addWidget(presets, 0, 2);
    layout->addLayout(ButtonRow(), 1, 0, 1, 3);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // A picker without a real date keeps the dialog open.
        if (DateField::CheckAll(this)) accept();
    });
    SetPeriod(start, end);
    FinishLayout();
    DateTimePicker1->setFocus();
}

QPushButton* Tfrm_Idoszak::PresetButton(PeriodPreset preset) const { return presetButtons_[static_cast<int>(preset)]; }

void Tfrm_Idoszak::SetPeriod(TDateTime start, TDateTime end) {
    DateTimePicker1->setDate(ToQDate(start));
    DateTimePicker2->setDate(ToQDate(end));
    startTime_ = TimeOfDay(start);
    endTime_ = TimeOfDay(end);
}

void Tfrm_Idoszak::ApplyPreset(PeriodPreset preset) {
    // The period is worked out from today's date, not from the dates already in the pickers.
    const Period p = PresetPeriod(preset, Clock::Today());
    SetPeriod(p.Start, p.End);
}

TDateTime Tfrm_Idoszak::Start() const { return FromQDate(DateTimePicker1->date()) + startTime_; }
TDateTime Tfrm_Idoszak::End() const { return FromQDate(DateTimePicker2->date()) + endTime_; }

bool InputPeriod(TDateTime& start, TDateTime& end, const std::string& caption) {
    Tfrm_Idoszak window(start, end, caption);
    // On cancel, start and end keep the caller's values.
    if (DialogSeam::Exec(window) != QDialog::Accepted) return false;
    start = window.Start();
    end = window.End();
    return true;
}
