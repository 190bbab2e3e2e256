#pragma once
// The text prompt (InputText): a prompt, a picture and a one-line edit with
// an optional length limit and an upper-case mode.
#include <string>

#include "PromptDialog.h"

class QLabel;
class QLineEdit;

class Tfrm_InpStr : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_InpStr(const std::string& caption, const std::string& prompt, const std::string& value, int maxLength,
                bool mixedCase);

    std::string Value() const;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;

private:
    void KeepUpperCase();

    bool mixedCase_;
};
