#pragma once
// Refusals of a direct query (wrong state, missing property, bad index).
// Server errors of a direct query are EmySQLDatabaseError instead.
#include "EDatabaseError.h"

class EmySQLDirectQueryException : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};
