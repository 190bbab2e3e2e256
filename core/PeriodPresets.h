#pragma once
// The five preset intervals of the period prompt, computed from "today".
#include "TDateTime.h"

enum class PeriodPreset {
    Today,      // "Csak a mai nap"
    ThisWeek,   // "Ez a hét"
    ThisMonth,  // "Ez a hónap"
    LastMonth,  // "Múlt hónap"
    ThisYear,   // "Idén"
};

struct Period {
    TDateTime Start = 0;
    TDateTime End = 0;
};

// today's time of day is ignored. The week is the ISO week (Monday to
// Sunday) that holds today, also around New Year when that week belongs to
// the neighbouring year. Last month is the calendar month before today's.
// The ends of the week, month and year carry the time 23:59:59.999.
Period PresetPeriod(PeriodPreset preset, TDateTime today);
