/*
 * Holds query lines with a base condition and a search condition and rewrites their WHERE through
 * WriteWhere each time either condition changes. SetBase clears the search, and SetLines replaces
 * the lines without writing a condition.
 */
#include "ListQuery.h"

#include "SearchFilter.h"

ListQuery::ListQuery(SqlLines lines) : lines_(std::move(lines)) {}

void ListQuery::SetLines(SqlLines lines) { lines_ = std::move(lines); }

void ListQuery::SetBase(const std::string& base) {
    base_ = base;
    search_.clear();
    WriteWhere();
}

void ListQuery::ApplySearch(const std::string& columns, const std::string& text, SearchMode mode) {
    search_ = mode == SearchMode::Words ? SearchFilterWords(columns, text, true) : SearchFilter(columns, text, true);
    WriteWhere();
}

void ListQuery::SetOrderBy(const std::string& expression) { SqlSetOrderBy(lines_, expression); }

std::string ListQuery::Condition() const {
    // Without a base condition the search condition stands alone.
    if (base_.empty() && search_.rfind(" AND ", 0) == 0) return search_.substr(5);
    return base_ + search_;
}

// Rewrites the WHERE from the current base and search.
void ListQuery::WriteWhere() { SqlSetWhere(lines_, Condition(), true); }
