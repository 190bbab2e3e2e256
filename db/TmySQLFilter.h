#pragma once
// The client-side filter: an expression over the dataset's columns, parsed
// into a tree once and evaluated on each held row.
//
// Grammar (keywords in any case):
//   expr     := and { OR and }
//   and      := not { AND not }
//   not      := NOT not | primary
//   primary  := "(" expr ")" | operand [ tail ]
//   tail     := cmp operand | IS [NOT] NULL | [NOT] LIKE operand
//             | [NOT] IN "(" operand { "," operand } ")"
//   cmp      := = | <> | != | < | > | <= | >=
//   operand  := column | 'text' ('' inside for a quote) | number | NULL | TRUE | FALSE
//   column   := name | [name with blanks] | "name"
// A comparison with NULL on either side is false ("= NULL" and "<> NULL" mean
// IS NULL and IS NOT NULL). A text compared with "=" that ends in "*" matches
// as a prefix unless partial comparison is switched off; LIKE takes % and _.
#include <memory>
#include <string>
#include <vector>

#include "TmySQLFields.h"
#include "TmySQLRowStore.h"

struct TFilterOptions {
    bool CaseInsensitive = false;
    bool NoPartialCompare = false;
};

class TmySQLFilter {
public:
    TmySQLFilter();
    ~TmySQLFilter();
    TmySQLFilter(TmySQLFilter&&) noexcept;
    TmySQLFilter& operator=(TmySQLFilter&&) noexcept;

    // Throws EDatabaseError on a syntax error or an unknown column. An empty
    // or blank text gives a filter that passes every row.
    void Compile(const std::string& text, const TmySQLFields& fields, TFilterOptions options);
    bool Empty() const { return root_ == nullptr; }
    bool Matches(const TmySQLRowStore& rows, size_t row) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
    const TmySQLFields* fields_ = nullptr;
    TFilterOptions options_;
};
