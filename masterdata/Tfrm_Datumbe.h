#pragma once
// The date prompt (InputDate): a date picker and a picture.
#include <string>

#include "PromptDialog.h"
#include "TDateTime.h"

class QDateEdit;

class Tfrm_Datumbe : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_Datumbe(TDateTime date, const std::string& caption);

    // The picked date with the time of day the given date had.
    TDateTime Value() const;

    QDateEdit* DateTimePicker1 = nullptr;

private:
    TDateTime timeOfDay_;
};
