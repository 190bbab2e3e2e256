/*
 * A function-local static holds the shared subject list, created on first call.
 */
#include "SubjectList.h"

std::vector<std::string>& SubjectList() {
    static std::vector<std::string> subjects;
    return subjects;
}
