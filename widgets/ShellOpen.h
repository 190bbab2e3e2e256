#pragma once
// The desktop's "open" operation: a document, a web address, a mail link or a
// program is handed to the desktop (xdg-open) without waiting for it, with the
// program's folder as working folder. Targets are program texts
// (Windows-1250).
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

// What is started for an open: program with arguments, detached; when the
// desktop's opener cannot be started, fallback (if valid) goes to the
// platform's own service instead.
struct ShellCommand {
    QString program;
    QStringList arguments;
    QUrl fallback;
};

// A document (an attachment, anything a user brought in) always goes to the
// desktop's opener with its path: a file is never run because its mode says
// it may be (files copied from Windows shares often are marked so).
ShellCommand DocumentOpenCommand(const std::string& path);
// ShellOpen's command: a program file (the companion programs in the
// program's folder) is started itself, anything else as a document or an
// address.
ShellCommand ShellOpenCommand(const std::string& target);

// True when the hand-over was started; what the opened program does
// afterwards is not seen here.
bool ShellOpen(const std::string& target);
// Opens a document (DocumentOpenCommand); false when neither the desktop's
// opener nor the platform's service could take it.
bool OpenDocument(const std::string& path);
