#pragma once
// The generated code table contents (CodeTableData.cpp).
#include <cstdint>

#include "CodeTable.h"

extern const std::uint16_t kCodeTableUpperHalves[ctCodeTableCount - 1][128];
