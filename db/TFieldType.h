#pragma once
// The kinds a dataset column can have, and their names as the layer's
// messages show them.
#include <string>

enum class TFieldType {
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob,
    ftAutoInc,
    ftLargeint,
};

const char* FieldTypeName(TFieldType type);

// Groups of kinds that a declared column may be bound to: the small integer
// kinds with each other, the date kinds with each other, memo with byte object.
bool FieldTypesCompatible(TFieldType declared, TFieldType actual);

bool IsIntegerFieldType(TFieldType type);
bool IsDateFieldType(TFieldType type);
// Memo and byte-object columns.
bool IsBlobFieldType(TFieldType type);
