#pragma once
// The values of the register's current row that the commands act on, read
// once by the view (RegisterView::CurrentEntry) instead of by each command
// from the grid's dataset. A NULL number reads as 0, a NULL text as "".
#include <string>

#include "Variant.h"

struct RegisterEntry {
    int iktato = 0;
    int iktatoszam = 0;
    int irany = 0;
    int statusz = 0;
    int ugyfel = 0;
    Variant dat_figy;  // NULL when the entry carries no warning
    std::string filenev;
    std::string origfilenev;

    bool HasWarning() const { return !dat_figy.IsNull(); }
};
