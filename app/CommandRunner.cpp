/*
 * Runs a command and reports success; a std::exception it throws is shown through
 * ShowApplicationError and gives false.
 */
#include "CommandRunner.h"

#include <exception>

#include "MessageBoxes.h"

bool RunCommand(const std::function<void()>& command, QWidget* owner) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        ShowApplicationError(e.what(), owner);
        return false;
    }
}
