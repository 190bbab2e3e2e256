#include "TConnectOptions.h"

#include <mysql.h>

// Each option adds its one flag; an empty set gives 0.
unsigned long TConnectOptions::ClientFlags() const {
    unsigned long flags = 0;
    if (Contains(coCompress)) flags |= CLIENT_COMPRESS;
    if (Contains(coFoundRows)) flags |= CLIENT_FOUND_ROWS;
    if (Contains(coIgnoreSpaces)) flags |= CLIENT_IGNORE_SPACE;
    if (Contains(coInteractive)) flags |= CLIENT_INTERACTIVE;
    if (Contains(coNoSchema)) flags |= CLIENT_NO_SCHEMA;
    if (Contains(coODBC)) flags |= CLIENT_ODBC;
    if (Contains(coSSL)) flags |= CLIENT_SSL;
    return flags;
}
