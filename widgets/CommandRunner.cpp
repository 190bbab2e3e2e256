/*
 * Wraps a command so that any std::exception it throws goes with the owner window to
 * ShowApplicationError. Exceptions of other types are not caught. ConnectCommand ties this wrapper
 * to an action's triggered signal.
 */
#include "CommandRunner.h"

#include <QAction>
#include <QWidget>
#include <exception>

#include "MessageBoxes.h"

bool RunCommand(const std::function<void()>& command, QWidget* owner) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        ShowApplicationError(e, owner);
        return false;
    }
}

void ConnectCommand(QAction* action, QWidget* owner, std::function<void()> command) {
    QObject::connect(action, &QAction::triggered, owner,
                     [owner, command = std::move(command)] { RunCommand(command, owner); });
}
