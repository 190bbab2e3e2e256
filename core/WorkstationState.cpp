/*
 * Copies the workstation settings field by field between the configuration record and the
 * application state, with the same field list in both directions. A field added to one function
 * but not the other would be taken over at start-up and lost at close, or the other way round, so
 * the two lists must stay alike.
 */
#include "WorkstationState.h"

void ApplyConfiguration(const WorkstationConfig& config, TBeall& state) {
    state.ColumnFlags = config.ColumnFlags;
    state.LastUser = config.LastUser;
    state.FontSize = config.FontSize;
    state.PrinterName = config.PrinterName;
    state.LangFile = config.LangFile;
    state.HtmlDir = config.HtmlDir;
    state.FullScreen = config.FullScreen;
    state.PrintNonZeroOnly = config.PrintNonZeroOnly;
    state.MainLeft = config.MainLeft;
    state.MainTop = config.MainTop;
    state.MainHeight = config.MainHeight;
    state.MainWidth = config.MainWidth;
}

WorkstationConfig ConfigurationOf(const TBeall& state) {
    WorkstationConfig config;
    config.ColumnFlags = state.ColumnFlags;
    config.LastUser = state.LastUser;
    config.FontSize = state.FontSize;
    config.PrinterName = state.PrinterName;
    config.LangFile = state.LangFile;
    config.HtmlDir = state.HtmlDir;
    config.FullScreen = state.FullScreen;
    config.PrintNonZeroOnly = state.PrintNonZeroOnly;
    config.MainLeft = state.MainLeft;
    config.MainTop = state.MainTop;
    config.MainHeight = state.MainHeight;
    config.MainWidth = state.MainWidth;
    return config;
}
