#pragma once
// Turns whatever is typed or pasted into an edit into upper case (locale
// aware, so accented letters too): the invoice number and currency fields.
#include <QValidator>

class UpperCaseValidator : public QValidator {
public:
    explicit UpperCaseValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};
