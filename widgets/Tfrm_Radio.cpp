/*
 * Places one radio button per option by fixed pixel geometry instead of a layout, so FinishLayout
 * finds no layout to size. The button group numbers the radios 0, 1, 2 and so on in order, which
 * is what Selected and ChooseOption return.
 */
#include "Tfrm_Radio.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "DialogSeam.h"
#include "InputDialogs.h"
#include "OptionList.h"
#include "UiText.h"

namespace {

constexpr int kMargin = 8;
constexpr int kWidth = 280;
constexpr int kRowHeight = 22;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
// Room for four options; fewer than four take 32 pixels less.
constexpr int kGroupHeight = 28 + 4 * kRowHeight + 8;
constexpr int kShortening = 32;

}  // namespace

Tfrm_Radio::Tfrm_Radio(int preselect, const std::vector<std::string>& options, const std::string& caption)
    : PromptDialog("frm_Radio", ToUi(caption), false) {
    const int count = static_cast<int>(options.size());
    // Worked: 3 options give 124 − 32 = 92 pixels; 6 options give 124 + 2 × 22 = 168.
    int groupHeight = kGroupHeight + std::max(0, count - 4) * kRowHeight;
    if (count <= 3) groupHeight -= kShortening;

    RadioGroup1 = new QGroupBox(ToUi(caption), this);
    RadioGroup1->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, groupHeight);
    buttons_ = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(ToUi(options[static_cast<size_t>(i)]), RadioGroup1);
        radio->setGeometry(12, 24 + i * kRowHeight, kWidth - 2 * kMargin - 24, kRowHeight);
        buttons_->addButton(radio, i);
        // A preselect outside 0 to count − 1 checks nothing, and Selected then gives -1 until the
        // user picks one.
        if (i == preselect) radio->setChecked(true);
    }

    // With four options: 8 + 124 + 10 = 142, so the window is 142 + 25 + 10 = 177 pixels high.
    const int buttonTop = kMargin + groupHeight + 10;
    ok_->setGeometry(kWidth - kMargin - 2 * kButtonWidth - 6, buttonTop, kButtonWidth, kButtonHeight);
    cancel_->setGeometry(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    setFixedSize(kWidth, buttonTop + kButtonHeight + 10);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    FinishLayout();
    if (QAbstractButton* checked = buttons_->checkedButton())
        checked->setFocus();
    else
        ok_->setFocus();
}

int Tfrm_Radio::Selected() const { return buttons_->checkedId(); }

int ChooseOption(int preselect, const std::string& options, const std::string& caption) {
    Tfrm_Radio window(preselect, SplitOptions(options), caption);
    // Cancel returns -1, the same value as no selection.
    if (DialogSeam::Exec(window) != QDialog::Accepted) return -1;
    return window.Selected();
}
