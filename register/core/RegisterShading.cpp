#include "RegisterShading.h"

#include <cmath>
#include <stdexcept>

namespace {

// A status that cannot be read as a number is no known status.
bool StatusNumber(const Variant& statusz, long long& number) {
    try {
        number = statusz.AsInt64();
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

CellShade StatusShade(const Variant& statusz) {
    long long status = 0;
    if (!StatusNumber(statusz, status)) return CellShade::Keep;
    switch (status) {
        case 1:
            return CellShade::Window;
        case 2:
            return CellShade::Status2;
        case 3:
            return CellShade::Status3;
        default:
            return CellShade::Keep;
    }
}

}  // namespace

bool IsOverdue(const Variant& statusz, const Variant& dueDate, TDateTime today) {
    long long status = 0;
    if (!StatusNumber(statusz, status) || status >= 3) return false;
    if (dueDate.IsNull()) return true;
    // Only the day counts: a due date carrying a time is still due that day.
    return std::floor(today) > std::floor(dueDate.AsDateTime());
}

CellShade RegisterCellShade(bool selectedRow, bool sortColumn, const Variant& statusz, const Variant& dueDate,
                            TDateTime today) {
    if (selectedRow || sortColumn) return CellShade::Keep;
    if (IsOverdue(statusz, dueDate, today)) return CellShade::Overdue;
    return StatusShade(statusz);
}

CellShade TotalsRowShade(const Variant& statusz) { return StatusShade(statusz); }
