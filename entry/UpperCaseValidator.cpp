/*
 * Upper-cases the whole input in the current locale and accepts any text.
 */
#include "UpperCaseValidator.h"

#include <QLocale>

QValidator::State UpperCaseValidator::validate(QString& input, int& /*pos*/) const {
    input = QLocale().toUpper(input);
    return Acceptable;
}
