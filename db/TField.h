#pragma once
// A handle on one column of a dataset: reads the current row's value with
// the usual conversions and, in edit or insert state, assigns it. Cheap to
// copy; valid while the dataset keeps its columns (until it closes).
#include <cstdint>
#include <string>

#include "TFieldType.h"
#include "Variant.h"

class TmySQLDataSet;
class TmySQLField;

class TField {
public:
    TField(TmySQLDataSet& dataSet, size_t index) : dataSet_(&dataSet), index_(index) {}

    const TmySQLField& Info() const;
    const std::string& FieldName() const;
    TFieldType DataType() const;
    int Size() const;
    bool Required() const;
    size_t Index() const { return index_; }

    bool IsNull() const { return Value().IsNull(); }
    Variant Value() const;
    // Strings as they are; other kinds in the program's display form (NULL: "").
    std::string AsString() const;
    int AsInteger() const { return static_cast<int>(Value().AsInt64()); }
    int64_t AsLargeInt() const { return Value().AsInt64(); }
    double AsFloat() const { return Value().AsFloat(); }
    TDateTime AsDateTime() const { return Value().AsDateTime(); }
    bool AsBoolean() const { return Value().AsBool(); }

    // Assignments convert the value to the column's kind and mark the column
    // assigned (even when the value did not change).
    void SetValue(const Variant& value);
    void SetAsString(const std::string& value) { SetValue(Variant(value)); }
    void SetAsInteger(int64_t value) { SetValue(Variant(static_cast<long long>(value))); }
    void SetAsFloat(double value) { SetValue(Variant(value)); }
    void SetAsDateTime(TDateTime value) { SetValue(Variant::FromDateTime(value)); }
    void SetAsBoolean(bool value) { SetValue(Variant(value)); }
    void Clear() { SetValue(Variant()); }

private:
    TmySQLDataSet* dataSet_;
    size_t index_;
};
