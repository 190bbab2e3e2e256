#include "DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

#include "CodePage.h"
#include "DateText.h"
#include "MessageBoxes.h"
#include "UiDate.h"
#include "UiText.h"

namespace {
// Enough for "2026. 03. 15." with the blanks some people type.
constexpr int kMaxLength = 14;
}  // namespace

DateField::DateField(const QString& caption, QWidget* parent) : QLineEdit(parent), caption_(caption) {
    setMaxLength(kMaxLength);
    setPlaceholderText(QStringLiteral("éééé.hh.nn."));
    auto* pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setToolTip(QStringLiteral("Naptár"));
    connect(pick, &QAction::triggered, this, &DateField::showCalendar);
    connect(this, &QLineEdit::textChanged, this, &DateField::markValidity);
}

void DateField::setDate(const QDate& date) { setText(ToUi(DateToStr(FromQDate(date)))); }

QDate DateField::date() const {
    const DateReading reading = ParseDateText(FromUi(text()));
    return reading.Value ? ToQDate(*reading.Value) : QDate();
}

std::string DateField::Problem() const { return ParseDateText(FromUi(text())).Refusal; }

void DateField::markValidity() {
    // The colour tells at once that the text is no date; the focus colour of
    // the dialogs paints the base, so the text colour carries the mark.
    QPalette p = palette();
    p.setColor(QPalette::Text, Problem().empty() ? QColor(Qt::black) : QColor(Qt::red));
    setPalette(p);
}

void DateField::focusOutEvent(QFocusEvent* event) {
    // The dialogs give the field its own palette back when the focus leaves;
    // the mark must survive that.
    QLineEdit::focusOutEvent(event);
    markValidity();
}

void DateField::showCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setFirstDayOfWeek(Qt::Monday);
    if (const QDate current = date(); current.isValid()) calendar->setSelectedDate(current);
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& picked) {
        setDate(picked);
        calendar->close();
        setFocus();
    });
    connect(calendar, &QCalendarWidget::activated, calendar, &QCalendarWidget::clicked);
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
    calendar->setFocus();
}

bool DateField::CheckAll(QWidget* window) {
    for (DateField* field : window->findChildren<DateField*>()) {
        const std::string problem = field->Problem();
        if (problem.empty()) continue;
        ShowError(Utf8ToCp1250("Hibás dátum a(z) ") + FromUi(field->Caption()) + Utf8ToCp1250(" mezőben. ") + problem,
                  window);
        field->setFocus();
        field->selectAll();
        return false;
    }
    return true;
}
