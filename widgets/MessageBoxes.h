#pragma once
// The program's message boxes. Texts are program texts (Windows-1250) and are
// shown exactly as given (never read as rich text). All run through
// DialogSeam.
#include <exception>
#include <string>

class QWidget;

void ShowError(const std::string& text, QWidget* owner = nullptr);
void ShowWarning(const std::string& text, QWidget* owner = nullptr);
void ShowInfo(const std::string& text, QWidget* owner = nullptr);
// True when "Igen" was chosen.
bool AskYesNo(const std::string& text, const std::string& caption, QWidget* owner = nullptr);

// The application-wide error display: error icon, the application's title as
// caption, the message as text.
void ShowApplicationError(const std::string& text, QWidget* owner = nullptr);
// The same for an error that was thrown: its message, preceded by the
// Hungarian line that tells a clerk what to do (ErrorLeadLine) where there is one.
void ShowApplicationError(const std::exception& error, QWidget* owner = nullptr);
