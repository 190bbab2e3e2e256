#pragma once
// What the small prompts share: a fixed frame, the object name that keys the
// remembered position, "OK" and "Mégsem", a picture, and the dialog
// behaviour (focus colour, keys, font size, position).
#include <QDialog>

#include "DialogBehaviour.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

class PromptDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    // enterMovesFocus: Enter goes on to the next control (else it presses
    // "OK", the default button).
    PromptDialog(const char* objectName, const QString& title, bool enterMovesFocus);

    // "OK" and "Mégsem" side by side, right-aligned.
    QHBoxLayout* ButtonRow();
    // The decorative picture beside the controls.
    QLabel* Picture();
    // Installs the shared behaviour; call once the controls exist.
    void FinishLayout();

    QPushButton* ok_;
    QPushButton* cancel_;

private:
    bool enterMovesFocus_;
};
