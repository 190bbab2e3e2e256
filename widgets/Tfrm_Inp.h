#pragma once
// The whole-number prompt (InputNumber): a prompt above a large
// right-aligned edit that lets through only digits, '-' and ','.
#include <string>

#include "PromptDialog.h"

class QLabel;
class TEditEx;

class Tfrm_Inp : public PromptDialog {
    Q_OBJECT
public:
    Tfrm_Inp(const std::string& caption, const std::string& prompt, int value);

    // The number read at "OK".
    int Value() const { return value_; }

    QLabel* Label1 = nullptr;
    TEditEx* Edit1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Confirm();

    int value_ = 0;
};
