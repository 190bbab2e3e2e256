/*
 * Builds a fixed-size modal prompt by hand, placing its label, edit and two buttons in dialog
 * units worked out from the dialog font's average character size. The label's height follows the
 * wrapped prompt text, the edit sits below the label, the buttons below the edit, and the dialog's
 * height follows the buttons. The dialog is centred on the primary screen's available area and run
 * through DialogSeam, and the edit's text is copied back only when it was accepted.
 */
#include "InputQueryMasked.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "DialogSeam.h"
#include "UiText.h"

namespace {

// Dialog units: a quarter of the average character width horizontally, an
// eighth of the character height vertically.
struct DialogUnits {
    QSize charSize;
    // The multiplication comes before the integer division, so a fraction is dropped only once:
    // with an average character width of 7, X(180) = 180 * 7 / 4 = 315.
    int X(int units) const { return units * charSize.width() / 4; }
    int Y(int units) const { return units * charSize.height() / 8; }
};

}  // namespace

QSize AverageCharSize(const QFontMetrics& metrics) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize(metrics.horizontalAdvance(letters) / 52, metrics.height());
}

bool InputQueryMasked(const std::string& caption, const std::string& prompt, const std::string& editMask,
                      std::string& value) {
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(ToUi(caption));
    const DialogUnits du{AverageCharSize(QFontMetrics(dialog.font()))};
    const int clientWidth = du.X(180);

    auto* label = new QLabel(ToUi(prompt), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const int maxLabelWidth = du.X(164);
    // The 10000-pixel-tall box with word wrap measures how tall the prompt is when wrapped at
    // maxLabelWidth; the width is clamped again below.
    const QRect textRect =
        label->fontMetrics().boundingRect(QRect(0, 0, maxLabelWidth, 10000), Qt::TextWordWrap, label->text());
    label->setGeometry(du.X(8), du.Y(8), qMin(textRect.width(), maxLabelWidth), textRect.height());

    auto* edit = new QLineEdit(&dialog);
    if (!editMask.empty()) edit->setInputMask(ToUi(editMask));
    edit->setMaxLength(255);
    edit->setText(ToUi(value));
    // The edit starts 5 pixels under the label's bottom, so a prompt that wraps onto several lines
    // pushes the edit and the buttons down.
    edit->setGeometry(label->x(), label->y() + label->height() + 5, du.X(164), edit->sizeHint().height());
    edit->selectAll();

    const int buttonTop = edit->y() + edit->height() + 15;
    const QSize buttonSize(du.X(50), du.Y(14));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    ok->setGeometry(QRect(QPoint(du.X(38), buttonTop), buttonSize));
    auto* cancel = new QPushButton(QStringLiteral("Mégsem"), &dialog);
    cancel->setGeometry(QRect(QPoint(du.X(92), buttonTop), buttonSize));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The width is fixed at 180 dialog units and the height ends 13 pixels below the buttons, so
    // the user cannot resize the prompt.
    dialog.setFixedSize(clientWidth, buttonTop + buttonSize.height() + 13);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    edit->setFocus();

    // Mégsem, the close button and Esc all give a result other than Accepted and leave value as it
    // was.
    if (DialogSeam::Exec(dialog) != QDialog::Accepted) return false;
    value = FromUi(edit->text());
    return true;
}
