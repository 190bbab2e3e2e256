#pragma once
// The DESCRIBE rows of one table, read once per table and dataset.
#include <optional>
#include <string>
#include <vector>

struct TmySQLDescribeCasheItem {
    struct Column {
        std::string Field;
        std::string Type;  // e.g. "enum('N','I')"
        bool Nullable = true;
        std::optional<std::string> Default;  // none when DESCRIBE shows NULL
        std::string Extra;
    };
    std::string TableName;
    std::vector<Column> Columns;

    // Column by name regardless of case; null when the table has none.
    const Column* Find(const std::string& field) const;
};
