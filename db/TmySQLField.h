#pragma once
// One column of a dataset: its name, kind, size, required flag, origin and,
// for ENUM and SET columns, the allowed values. Also turns the server's text
// of a value into the column's value.
#include <mysql.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TFieldType.h"
#include "Variant.h"

class TmySQLField {
public:
    std::string Name;  // unique within the dataset (x, x_1, ...)
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;  // characters, for strings
    bool Required = false;
    bool ReadOnly = false;
    std::string OriginTable;              // underlying table, "" for expressions
    std::string OriginColumn;             // underlying column name
    std::vector<std::string> EnumValues;  // ENUM and SET columns

    enum_field_types ServerType = MYSQL_TYPE_NULL;
    unsigned ServerFlags = 0;
    unsigned long ServerLength = 0;  // bytes the server declares for the column
    int Column = -1;                 // position in the held result

    // "table.column", or only the column without a table.
    std::string Origin() const;

    bool IsNotNull() const { return (ServerFlags & NOT_NULL_FLAG) != 0; }
    // NOT NULL (primary key columns always are): required unless the column
    // has a default or is auto-increment. A nullable column of a unique key
    // takes NULL, so it is not required.
    bool MayBeRequired() const { return (ServerFlags & (NOT_NULL_FLAG | PRI_KEY_FLAG)) != 0 && !IsAutoIncrement(); }
    bool IsAutoIncrement() const { return (ServerFlags & AUTO_INCREMENT_FLAG) != 0; }
    bool IsEnum() const;
    bool IsSet() const;
    bool IsTimestamp() const { return ServerType == MYSQL_TYPE_TIMESTAMP; }
    // Columns whose held text is converted between the code tables.
    bool IsText() const { return DataType == TFieldType::ftString || DataType == TFieldType::ftMemo; }

    // The value of the server's text (never NULL here; the caller checks).
    Variant ValueFromText(std::string_view text) const;

    // Kind, size and flags from the server's description of the column.
    // longestValue is the longest value seen in the result, in bytes.
    static TmySQLField FromServer(const MYSQL_FIELD& field, unsigned long longestValue);
    // Boolean for an ENUM of exactly two one-letter values among f, n, t, y.
    static bool IsBooleanEnum(const std::vector<std::string>& values);
    // "enum('a','b')" or "set('a','b')" as DESCRIBE shows the type.
    static std::vector<std::string> ParseEnumValues(std::string_view describeType);

    // The date-time rule: year-month-day, hours:minutes:seconds or both; a date
    // part of zero gives day 0.
    static TDateTime DateTimeFromText(std::string_view text);
    // TIMESTAMP values: "yyyy-mm-dd hh:nn:ss" or "yyyymmddhhnnss"; anything
    // else is 0.
    static TDateTime TimestampFromText(std::string_view text);
};

// Longest CHAR/VARCHAR that stays a string column; longer ones are memo.
constexpr int kMaxStringFieldSize = 8191;
