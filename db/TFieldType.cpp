/*
 * Names the column kinds and sorts them into compatibility groups. FieldTypesCompatible and the
 * three Is...FieldType predicates all read CompatibilityGroup, so moving a kind between groups
 * changes all of them.
 */
#include "TFieldType.h"

const char* FieldTypeName(TFieldType type) {
    switch (type) {
        case TFieldType::ftString:
            return "String";
        case TFieldType::ftSmallint:
            return "SmallInt";
        case TFieldType::ftInteger:
            return "Integer";
        case TFieldType::ftWord:
            return "Word";
        case TFieldType::ftBoolean:
            return "Boolean";
        case TFieldType::ftFloat:
            return "Float";
        case TFieldType::ftDate:
            return "Date";
        case TFieldType::ftTime:
            return "Time";
        case TFieldType::ftDateTime:
            return "DateTime";
        case TFieldType::ftMemo:
            return "Memo";
        case TFieldType::ftBlob:
            return "Blob";
        case TFieldType::ftAutoInc:
            return "AutoInc";
        case TFieldType::ftLargeint:
            return "LargeInt";
    }
    // Only a value outside the enum gets here.
    return "Unknown";
}

namespace {

// The numbers are only labels; two kinds are compatible exactly when their labels are equal.
int CompatibilityGroup(TFieldType type) {
    switch (type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
            return 1;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            return 2;
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            return 3;
        // Float, LargeInt, String and Boolean stand alone, so LargeInt is not compatible with
        // Integer.
        case TFieldType::ftFloat:
            return 4;
        case TFieldType::ftLargeint:
            return 5;
        case TFieldType::ftString:
            return 6;
        case TFieldType::ftBoolean:
            return 7;
    }
    return 0;
}

}  // namespace

bool FieldTypesCompatible(TFieldType declared, TFieldType actual) {
    return CompatibilityGroup(declared) == CompatibilityGroup(actual);
}

// LargeInt is an integer here even though it binds only to itself.
bool IsIntegerFieldType(TFieldType type) { return CompatibilityGroup(type) == 1 || type == TFieldType::ftLargeint; }

bool IsDateFieldType(TFieldType type) { return CompatibilityGroup(type) == 2; }

bool IsBlobFieldType(TFieldType type) { return CompatibilityGroup(type) == 3; }
