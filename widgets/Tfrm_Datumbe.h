#pragma once
// The date prompt (InputDate): a date field and a picture. OK is refused
// while the field holds no real date.
#include <string>

#include "DateField.h"
#include "PromptDialog.h"
#include "TDateTime.h"

class Tfrm_Datumbe : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_Datumbe(TDateTime date, const std::string& caption);

    // The picked date with the time of day the given date had.
    TDateTime Value() const;

    DateField* DateTimePicker1 = nullptr;

private:
    TDateTime timeOfDay_;
};
