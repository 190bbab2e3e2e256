/*
 * Lays out the warning strip: the icon, then the date above the text in 7-point type, then after a
 * 12-pixel gap the bold database name. ShowWarning refreshes the first three; SetDatabaseLabel
 * sets the name on its own.
 */
#include "WarningStrip.h"

#include <QHBoxLayout>
#include <QLabel>

#include "RegisterIcons.h"
#include "TDateTime.h"
#include "UiText.h"

WarningStrip::WarningStrip(QWidget* parent)
    : QWidget(parent),
      icon_(new QLabel(this)),
      date_(new QLabel(this)),
      text_(new QLabel(this)),
      database_(new QLabel(this)) {
    icon_->setPixmap(RegisterIcons::Warning());
    icon_->setFixedSize(16, 16);
    icon_->hide();
    QFont small = font();
    small.setPointSize(7);
    date_->setFont(small);
    text_->setFont(small);
    // Plain text format shows the warning and the database name literally, never as rich-text
    // markup.
    text_->setTextFormat(Qt::PlainText);
    database_->setObjectName(QStringLiteral("Label1"));
    database_->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    database_->setFont(bold);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(date_);
    texts->addWidget(text_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon_);
    layout->addLayout(texts);
    layout->addSpacing(12);
    layout->addWidget(database_);
}

void WarningStrip::ShowWarning(const Variant& date, const Variant& text) {
    // A NULL date hides the icon and empties the date label, but the text is still shown as given.
    icon_->setVisible(!date.IsNull());
    date_->setText(date.IsNull() ? QString() : ToUi(DateToStr(date.AsDateTime())));
    text_->setText(ToUi(text.AsString()));
}

void WarningStrip::SetDatabaseLabel(const std::string& text) { database_->setText(ToUi(text)); }

// isHidden rather than isVisible gives the right answer even while the strip itself is not shown.
bool WarningStrip::IconVisible() const { return !icon_->isHidden(); }

QString WarningStrip::WarningText() const { return text_->text(); }
