#pragma once
// The configuration file's workstation values in the application state: taken
// over at start-up, handed back when the main window closes.
#include "AppState.h"
#include "Configuration.h"

void ApplyConfiguration(const WorkstationConfig& config, TBeall& state);
// Everything WriteConfiguration writes (the connection entries are not among
// them and stay empty).
WorkstationConfig ConfigurationOf(const TBeall& state);
