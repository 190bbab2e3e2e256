/*
 * Builds the frame the small prompts share. The constructor makes the two buttons, and ButtonRow
 * and Picture hand out pieces for the subclass's own layout. FinishLayout runs last, once that
 * layout exists.
 */
#include "PromptDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

PromptDialog::PromptDialog(const char* objectName, const QString& title, bool enterMovesFocus)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      enterMovesFocus_(enterMovesFocus) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setModal(true);
    // "OK" is left unconnected here; each prompt wires it to its own check before accepting.
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Mégsem"), this);
    cancel_->setObjectName(QStringLiteral("CancelBtn"));
    // Without this, a focused "Mégsem" would take over as the button that Enter presses.
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* PromptDialog::ButtonRow() {
    // The row has no parent; the caller adds it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    return row;
}

QLabel* PromptDialog::Picture() {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return picture;
}

void PromptDialog::FinishLayout() {
    // A dialog placed by fixed geometry has no layout, so this check skips it.
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    DialogBehaviour::Options options;
    options.EnterMovesFocus = enterMovesFocus_;
    DialogBehaviour::Install(this, options);
}
