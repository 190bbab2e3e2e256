/*
 * Defines the single state record shared by every window.
 */
#include "AppState.h"

TBeall AppState;
