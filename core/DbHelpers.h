#pragma once
// Everything the database helpers offer, for the files that still include
// them all at once; new code includes the header it uses.
#include "DataSetOutput.h"
#include "DatabaseDump.h"
#include "Lookups.h"
#include "SharedConnection.h"
