#pragma once
// Which background a register or totals cell gets. The colours themselves
// belong to the widgets; this decides only which one.
#include "TDateTime.h"
#include "Variant.h"

enum class CellShade {
    Keep,     // the column's own colour (or the selection's)
    Window,   // the normal window colour (status 1)
    Status2,  // approved for payment
    Status3,  // paid
    Overdue,  // unpaid and past its due date
};

// Unpaid (status, NULL as 0, below 3) and today is later than the due date;
// a NULL due date counts as the earliest date, so it is always past.
bool IsOverdue(const Variant& statusz, const Variant& dueDate, TDateTime today);

// A register cell: the selected row and the sort column keep their colours;
// otherwise overdue first, then by status (any other status keeps the column's).
CellShade RegisterCellShade(bool selectedRow, bool sortColumn, const Variant& statusz, const Variant& dueDate,
                            TDateTime today);

// A totals row: status 1, 2, 3 as in the register; others keep the grid's colour.
CellShade TotalsRowShade(const Variant& statusz);
