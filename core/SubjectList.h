#pragma once
// The distinct subjects of all register entries, filled once at start-up and
// offered by the entry editor's subject list. It is not refreshed during the
// run. Texts are Windows-1250.
#include <string>
#include <vector>

std::vector<std::string>& SubjectList();
