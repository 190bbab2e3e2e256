/*
 * Wraps QMessageBox into error, warning, information and yes/no messages that all go through one
 * helper. The helper shows the text as plain text with Hungarian button texts, runs the box
 * through DialogSeam and gives the focus back to the previously active window. Texts arrive as
 * std::string and are converted with ToUi.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "DialogSeam.h"
#include "ErrorLeadLine.h"
#include "UiText.h"

namespace {

// Shows one box and gives back the button chosen (NoButton when closed
// without one). The window that was active before gets the focus back.
QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& caption, const std::string& text,
                                    QMessageBox::StandardButtons buttons, QWidget* owner) {
    // QPointer becomes null if that window is destroyed while the box is open, and the check below
    // then skips it.
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(icon, caption, ToUi(text), buttons, owner);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Igen"));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("Nem"));
    // Yes is the default only when it is offered, so Enter answers yes in AskYesNo.
    if (buttons & QMessageBox::Yes) box.setDefaultButton(QMessageBox::Yes);
    DialogSeam::Exec(box);
    // When the box closes without a button click, no button is clicked and the result is NoButton,
    // which AskYesNo reads as no.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    if (previous) previous->activateWindow();
    return chosen;
}

}  // namespace

void ShowError(const std::string& text, QWidget* owner) {
    ShowBox(QMessageBox::Critical, QStringLiteral("Hiba"), text, QMessageBox::Ok, owner);
}

void ShowWarning(const std::string& text, QWidget* owner) {
    ShowBox(QMessageBox::Warning, QStringLiteral("Figyelmeztetés"), text, QMessageBox::Ok, owner);
}

void ShowInfo(const std::string& text, QWidget* owner) {
    ShowBox(QMessageBox::Information, QStringLiteral("Üzenet"), text, QMessageBox::Ok, owner);
}

bool AskYesNo(const std::string& text, const std::string& caption, QWidget* owner) {
    return ShowBox(QMessageBox::Question, ToUi(caption), text, QMessageBox::Yes | QMessageBox::No, owner) ==
           QMessageBox::Yes;
}

void ShowApplicationError(const std::string& text, QWidget* owner) {
    ShowBox(QMessageBox::Critical, QStringLiteral("Velmora.Sz Számla iktatás"), text, QMessageBox::Ok, owner);
}

void ShowApplicationError(const std::exception& error, QWidget* owner) {
    // The shown text is built by LeadLineAndMessage from the exception and its what() message,
    // under the application caption.
    ShowApplicationError(LeadLineAndMessage(error, error.what()), owner);
}
