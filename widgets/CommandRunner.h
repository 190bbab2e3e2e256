#pragma once
// Every command of every window runs through RunCommand: an error the command
// does not handle itself ends the command and is shown by the application-wide
// error display; the window stays as it was and the program carries on.
#include <functional>

class QAction;
class QWidget;

// True when the command ran to its end, false when it threw.
bool RunCommand(const std::function<void()>& command, QWidget* owner = nullptr);

// Runs command through RunCommand whenever the action is triggered; the
// connection ends with the owner.
void ConnectCommand(QAction* action, QWidget* owner, std::function<void()> command);
