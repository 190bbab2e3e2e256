#pragma once
// A single-line edit with an alignment property (left, right or centre).
#include <QLineEdit>

class TEditEx : public QLineEdit {
    Q_OBJECT
public:
    enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

    explicit TEditEx(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

private:
    TAlignment alignment_ = TAlignment::taLeftJustify;
};
