#pragma once
// Every command of every window runs through RunCommand: an error the command
// does not handle itself ends the command and is shown by the application-wide
// error display; the window stays as it was and the program carries on.
#include <functional>

class QWidget;

// True when the command ran to its end, false when it threw.
bool RunCommand(const std::function<void()>& command, QWidget* owner = nullptr);
