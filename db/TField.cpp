/*
 * Each TField call forwards to its dataset by column index: metadata from the dataset's fields_
 * entry, values through FieldValue, assignments through AssignField. The handle caches nothing.
 */
#include "TField.h"

#include "TmySQLDataSet.h"

// Looked up anew on each call, so index_ must stay within fields_.
const TmySQLField& TField::Info() const { return dataSet_->fields_[index_]; }
const std::string& TField::FieldName() const { return Info().Name; }
TFieldType TField::DataType() const { return Info().DataType; }
int TField::Size() const { return Info().Size; }
bool TField::Required() const { return Info().Required; }
Variant TField::Value() const { return dataSet_->FieldValue(index_); }
std::string TField::AsString() const { return Value().AsString(); }
void TField::SetValue(const Variant& value) { dataSet_->AssignField(index_, value); }
