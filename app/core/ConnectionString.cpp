/*
 * Reads and writes the six-field connection text: Parse picks each field by its position, and the
 * two writers differ only in StorageText's trailing separator.
 */
#include "ConnectionString.h"

#include "TextUtil.h"

ConnectionString ConnectionString::Parse(const std::string& text) {
    ConnectionString c;
    c.Database = SplitField(";", text, 1);
    c.Host = SplitField(";", text, 2);
    c.Port = SplitField(";", text, 3);
    c.User = SplitField(";", text, 4);
    c.Password = SplitField(";", text, 5);
    c.DisplayName = SplitField(";", text, 6);
    return c;
}

std::string ConnectionString::FirstRunText() const {
    return Database + ";" + Host + ";" + Port + ";" + User + ";" + Password + ";" + DisplayName;
}

// For example, fields db, h, 3306, u, p and Név give "db;h;3306;u;p;Név;" here and the same text
// without the final ";" from FirstRunText.
std::string ConnectionString::StorageText() const { return FirstRunText() + ";"; }
