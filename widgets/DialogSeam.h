#pragma once
// Every message box and modal prompt of the program is run through this seam.
// A test queues the answers a person would give; each shown dialog is
// recorded. Without a queued answer the dialog runs modally as usual, except
// on the offscreen platform, where nobody could answer it: there it is
// rejected at once (and a warning is logged) instead of blocking for ever.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

class QDialog;

class DialogSeam {
public:
    // Answers a dialog in place of a person; returns the dialog's result code.
    using Answer = std::function<int(QDialog&)>;

    struct Record {
        QString caption;
        QString text;  // a message box's text, or the prompt of a built dialog
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        int result = 0;
    };

    // Runs the dialog: the next queued answer, or exec().
    static int Exec(QDialog& dialog);

    // Answers, used in order, one per dialog.
    static void QueueAnswer(Answer answer);
    // Clicks this button of the next message box.
    static void QueueButton(QMessageBox::StandardButton button);
    // Types text into the next prompt's edit field and confirms it.
    static void QueueInput(const QString& text);
    // Closes the next dialog as cancelled.
    static void QueueCancel();

    static const std::vector<Record>& Records();
    static int PendingAnswers();
    // Forgets the records and any answers still queued.
    static void Reset();
};
