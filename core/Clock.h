#pragma once
// The one place the program asks for the workstation's date and time ("today"
// for overdue colours, period presets, file-name stamps). Tests fix it; the
// server's date still comes from the server.
#include "TDateTime.h"

class Clock {
public:
    // Local date and time of the workstation, or the fixed moment.
    static TDateTime Now();
    // Now() without the time of day.
    static TDateTime Today();

    static void SetFixed(TDateTime moment);
    static void Reset();
};
