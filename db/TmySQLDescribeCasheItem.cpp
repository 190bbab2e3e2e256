/*
 * Finds a cached DESCRIBE column by field name, ignoring letter case, or returns null.
 */
#include "TmySQLDescribeCasheItem.h"

#include <strings.h>

const TmySQLDescribeCasheItem::Column* TmySQLDescribeCasheItem::Find(const std::string& field) const {
    for (const auto& c : Columns)
        if (strcasecmp(c.Field.c_str(), field.c_str()) == 0) return &c;
    return nullptr;
}
