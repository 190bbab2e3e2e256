#pragma once
// Which database this run opens: the workstation's configuration is read into
// AppState and the user picks one of its connection entries, or describes the
// first one when there is none.

// Reads the configuration file into AppState and, when it holds entries,
// lets the user choose one ("Velmora.Sz adatbázis választás"); a single
// reachable entry is taken without asking. AppState.ConnectionString is the
// choice, or empty when the file holds no entry. False when the user
// cancelled the choice.
bool ChooseStartUpConnection();

// The first-run dialog; true when the user confirmed a connection (it is
// then AppState.ConnectionString and stored as the first entry).
bool FirstRunConnection();
