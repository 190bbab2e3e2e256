/*
 * Builds the write statements for one dataset row. Each column's name passes through UsableName,
 * where the name hook may replace it and the check hook may refuse it; a refused column is
 * skipped. Update and Delete match the row through KeyTerms built from the key columns' old
 * values.
 */
#include "TmySQLRowWriter.h"

#include "EDatabaseError.h"

const char* const kNoKeyConditionMessage =
    "Cannot identify the row in the table: no key column is left for the WHERE condition";

std::string TmySQLRowWriter::UsableName(const TmySQLField& field) const {
    // Without a name hook the quoted origin column name is used.
    std::string name = name_ ? name_(field) : builder_.QuoteName(field.OriginColumn);
    if (check_ && !check_(name)) return {};
    return name;
}

std::string TmySQLRowWriter::Insert(const TmySQLRowBuffer& row) const {
    TmySQLStatementBuilder::Pairs values;
    for (size_t i = 0; i < fields_.Count(); ++i) {
        // NULL columns are left out of the INSERT altogether.
        if (row.Values[i].IsNull()) continue;
        const std::string name = UsableName(fields_[i]);
        if (name.empty()) continue;
        values.emplace_back(name, builder_.Literal(fields_[i], row.Values[i], true));
    }
    // No statement results when every column is NULL or refused.
    if (values.empty()) return {};
    return TmySQLStatementBuilder::Insert(target_, values);
}

std::vector<std::string> TmySQLRowWriter::KeyTerms(const std::vector<Variant>& values,
                                                   const std::vector<int>& keyColumns) const {
    std::vector<std::string> terms;
    for (int k : keyColumns) {
        const TmySQLField& f = fields_[static_cast<size_t>(k)];
        const std::string name = UsableName(f);
        if (name.empty()) continue;
        // Each term pairs a key column's name with its value from values, which holds the row as
        // it was read.
        terms.push_back(builder_.KeyTerm(name, f, values[static_cast<size_t>(k)]));
    }
    return terms;
}

std::string TmySQLRowWriter::Update(const TmySQLRowBuffer& row, const std::vector<Variant>& oldValues,
                                    const std::vector<int>& keyColumns) const {
    TmySQLStatementBuilder::Pairs sets;
    for (size_t i = 0; i < fields_.Count(); ++i) {
        // Only assigned columns are written, so columns left untouched keep their stored values.
        if (!row.Assigned[i]) continue;
        const std::string name = UsableName(fields_[i]);
        if (name.empty()) continue;
        sets.emplace_back(
            name, row.Values[i].IsNull() ? std::string("NULL") : builder_.Literal(fields_[i], row.Values[i], false));
    }
    if (sets.empty()) return {};
    const std::vector<std::string> terms = KeyTerms(oldValues, keyColumns);
    // Refused key columns can leave no terms, and then there would be no WHERE condition at all.
    if (terms.empty()) throw EDatabaseError(kNoKeyConditionMessage);
    return TmySQLStatementBuilder::Update(target_, sets, terms);
}

std::string TmySQLRowWriter::Delete(const std::vector<Variant>& values, const std::vector<int>& keyColumns) const {
    const std::vector<std::string> terms = KeyTerms(values, keyColumns);
    if (terms.empty()) throw EDatabaseError(kNoKeyConditionMessage);
    return TmySQLStatementBuilder::Delete(target_, terms);
}
