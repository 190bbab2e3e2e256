#pragma once
// The choice prompt (ChooseOption): one radio button per option in a group
// captioned like the window. With three options or fewer the window is 32
// pixels shorter.
#include <string>
#include <vector>

#include "PromptDialog.h"

class QButtonGroup;
class QGroupBox;

class Tfrm_Radio : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_Radio(int preselect, const std::vector<std::string>& options, const std::string& caption);

    // The selected option's index, -1 when none is selected.
    int Selected() const;

    QGroupBox* RadioGroup1 = nullptr;

private:
    QButtonGroup* buttons_ = nullptr;
};
