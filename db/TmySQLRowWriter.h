#pragma once
// Builds the INSERT, UPDATE and DELETE of one dataset row from its columns,
// the row buffer and the key columns. Column names come quoted (and possibly
// renamed by the query's hook); a column the check hook refuses is left out
// of the statement altogether.
#include <functional>
#include <string>
#include <vector>

#include "TmySQLFields.h"
#include "TmySQLRowBuffer.h"
#include "TmySQLStatementBuilder.h"

class TmySQLRowWriter {
public:
    using NameHook = std::function<std::string(const TmySQLField&)>;  // quoted name
    using CheckHook = std::function<bool(const std::string& quotedName)>;

    TmySQLRowWriter(const TmySQLFields& fields, const TmySQLStatementBuilder& builder, std::string target,
                    NameHook name, CheckHook check)
        : fields_(fields),
          builder_(builder),
          target_(std::move(target)),
          name_(std::move(name)),
          check_(std::move(check)) {}

    // Every non-NULL column in dataset order; "" when all are NULL.
    std::string Insert(const TmySQLRowBuffer& row) const;
    // The assigned columns ("=NULL" for NULL), matched by the key condition
    // of oldValues; "" when nothing is assigned. Throws EDatabaseError when no
    // key column is left to identify the row.
    std::string Update(const TmySQLRowBuffer& row, const std::vector<Variant>& oldValues,
                       const std::vector<int>& keyColumns) const;
    // Throws EDatabaseError when no key column is left.
    std::string Delete(const std::vector<Variant>& values, const std::vector<int>& keyColumns) const;

    std::vector<std::string> KeyTerms(const std::vector<Variant>& values, const std::vector<int>& keyColumns) const;

private:
    // The quoted name, or "" when the check hook leaves the column out.
    std::string UsableName(const TmySQLField& field) const;

    const TmySQLFields& fields_;
    const TmySQLStatementBuilder& builder_;
    std::string target_;
    NameHook name_;
    CheckHook check_;
};

// Raised instead of sending an UPDATE or DELETE that would have no condition.
extern const char* const kNoKeyConditionMessage;
