/*
 * A test seam for modal dialogs: Exec describes the dialog, answers it with the front callback of
 * a queue when one waits, otherwise rejects it on the offscreen platform or runs exec(), and then
 * appends the description with the result to a record list. The queue and the records are
 * function-local statics shared by the whole process until Reset clears them.
 */
#include "DialogSeam.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>

namespace {

std::deque<DialogSeam::Answer>& Pending() {
    static std::deque<DialogSeam::Answer> answers;
    return answers;
}

std::vector<DialogSeam::Record>& Shown() {
    static std::vector<DialogSeam::Record> records;
    return records;
}

DialogSeam::Record Describe(QDialog& dialog) {
    DialogSeam::Record r;
    r.caption = dialog.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        r.text = box->text();
        r.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) r.buttons << b->text();
    } else {
        // For a built dialog only the first QLabel found is taken as the prompt.
        if (auto* label = dialog.findChild<QLabel*>()) r.text = label->text();
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) r.buttons << b->text();
    }
    return r;
}

QPushButton* DefaultButton(QDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    return nullptr;
}

}  // namespace

int DialogSeam::Exec(QDialog& dialog) {
    // The dialog is described before it runs, so the record holds the text and buttons as
    // presented, not as an answer left them.
    Record record = Describe(dialog);
    int result = QDialog::Rejected;
    if (!Pending().empty()) {
        Answer answer = std::move(Pending().front());
        Pending().pop_front();
        result = answer(dialog);
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("Unanswered dialog \"%s\" rejected: nobody can answer it on the offscreen platform.",
                 qPrintable(record.caption));
        dialog.reject();
        result = QDialog::Rejected;
    } else {
        result = dialog.exec();
    }
    record.result = result;
    Shown().push_back(record);
    return result;
}

void DialogSeam::QueueAnswer(Answer answer) { Pending().push_back(std::move(answer)); }

void DialogSeam::QueueButton(QMessageBox::StandardButton button) {
    QueueAnswer([button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // When the next dialog is no message box, or lacks that button, it is rejected rather than
        // left open.
        QAbstractButton* b = box ? box->button(button) : nullptr;
        if (!b) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        b->click();
        return dialog.result();
    });
}

void DialogSeam::QueueInput(const QString& text) {
    QueueAnswer([text](QDialog& dialog) {
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            // Selecting all before inserting replaces any text already in the field.
            edit->selectAll();
            edit->insert(text);
        }
        // Clicking the default button lets the dialog's own handler decide the result; a dialog
        // without one is accepted.
        if (QPushButton* ok = DefaultButton(dialog))
            ok->click();
        else
            dialog.accept();
        return dialog.result();
    });
}

void DialogSeam::QueueCancel() {
    QueueAnswer([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
}

const std::vector<DialogSeam::Record>& DialogSeam::Records() { return Shown(); }

int DialogSeam::PendingAnswers() { return static_cast<int>(Pending().size()); }

void DialogSeam::Reset() {
    Pending().clear();
    Shown().clear();
}
