#pragma once
// The period prompt (InputPeriod): a start and an end date picker and five
// preset buttons that set both from the workstation's clock.
#include <string>

#include "DateField.h"
#include "PeriodPresets.h"
#include "PromptDialog.h"

class QPushButton;

class Tfrm_Idoszak : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_Idoszak(TDateTime start, TDateTime end, const std::string& caption);

    // The pickers' dates, each with the time of day its last set value had
    // (the presets end their week, month and year at 23:59:59.999).
    TDateTime Start() const;
    TDateTime End() const;

    // Sets both pickers as the preset's button does.
    void ApplyPreset(PeriodPreset preset);

    DateField* DateTimePicker1 = nullptr;  // start
    DateField* DateTimePicker2 = nullptr;  // end
    QPushButton* PresetButton(PeriodPreset preset) const;

private:
    void SetPeriod(TDateTime start, TDateTime end);

    QPushButton* presetButtons_[5] = {};
    TDateTime startTime_ = 0;
    TDateTime endTime_ = 0;
};
