#include "TmySQLSorter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "EDatabaseError.h"

namespace {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool EndsWithWord(const std::string& s, const char* word) {
    const size_t n = std::char_traits<char>::length(word);
    if (s.size() <= n || s[s.size() - n - 1] != ' ') return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(s[s.size() - n + i])) != word[i]) return false;
    return true;
}

enum class CompareAs { Integer, Number, Text, Equal };

CompareAs CompareKind(const TmySQLField& f) {
    switch (f.ServerType) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
        case MYSQL_TYPE_BIT: return CompareAs::Integer;
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE: return CompareAs::Number;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_NEWDATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_DATETIME2:
        case MYSQL_TYPE_TIMESTAMP:
        case MYSQL_TYPE_TIMESTAMP2:
        case MYSQL_TYPE_TIME:
        case MYSQL_TYPE_TIME2: return CompareAs::Text;
        case MYSQL_TYPE_STRING:
        case MYSQL_TYPE_VAR_STRING:
        case MYSQL_TYPE_VARCHAR:
        case MYSQL_TYPE_ENUM: return f.IsSet() ? CompareAs::Equal : CompareAs::Text;
        default: return CompareAs::Equal;
    }
}

// The sort keys of one entry, extracted once so that comparing touches only
// contiguous arrays.
struct Key {
    CompareAs kind = CompareAs::Equal;
    bool descending = false;
    std::vector<uint8_t> isNull;
    std::vector<int64_t> integers;
    std::vector<double> numbers;  // NaN: not a number, equal to everything
    std::vector<std::string_view> texts;
    // The first 16 bytes of each text as two big-endian numbers: most
    // comparisons end there without touching the held rows.
    std::vector<uint64_t> head, tail;

    int Compare(uint32_t a, uint32_t b) const {
        const bool na = isNull[a] != 0, nb = isNull[b] != 0;
        if (na || nb) return na == nb ? 0 : na ? -1 : 1;
        switch (kind) {
            case CompareAs::Integer: return integers[a] < integers[b] ? -1 : integers[a] > integers[b];
            case CompareAs::Number: {
                const double x = numbers[a], y = numbers[b];
                if (std::isnan(x) || std::isnan(y)) return 0;
                return x < y ? -1 : x > y;
            }
            case CompareAs::Text: {
                if (head[a] != head[b]) return head[a] < head[b] ? -1 : 1;
                if (tail[a] != tail[b]) return tail[a] < tail[b] ? -1 : 1;
                // std::string_view compares chars as unsigned through char_traits.
                const int c = texts[a].compare(texts[b]);
                return c < 0 ? -1 : c > 0;
            }
            case CompareAs::Equal: return 0;
        }
        return 0;
    }
};

Key BuildKey(const TSortEntry& entry, const TmySQLFields& fields, const TmySQLRowStore& rows) {
    const TmySQLField& f = fields[static_cast<size_t>(entry.Field)];
    const size_t column = static_cast<size_t>(f.Column);
    const size_t n = rows.RowCount();
    Key k;
    k.kind = CompareKind(f);
    k.descending = entry.Descending;
    k.isNull.resize(n);
    for (size_t r = 0; r < n; ++r) k.isNull[r] = rows.IsNull(r, column);
    switch (k.kind) {
        case CompareAs::Integer:
            k.integers.resize(n);
            for (size_t r = 0; r < n; ++r)
                if (!k.isNull[r]) k.integers[r] = f.ValueFromText(rows.Value(r, column)).AsInt64();
            break;
        case CompareAs::Number:
            k.numbers.resize(n);
            for (size_t r = 0; r < n; ++r) {
                if (k.isNull[r]) continue;
                const std::string_view t = rows.Value(r, column);
                double v = 0;
                auto res = std::from_chars(t.data(), t.data() + t.size(), v);
                k.numbers[r] = res.ec == std::errc() && res.ptr == t.data() + t.size() ? v : NAN;
            }
            break;
        case CompareAs::Text:
            k.texts.resize(n);
            k.head.resize(n);
            k.tail.resize(n);
            for (size_t r = 0; r < n; ++r) {
                const std::string_view t = rows.Value(r, column);
                k.texts[r] = t;
                uint64_t h = 0, l = 0;
                for (size_t i = 0; i < 8; ++i) h = (h << 8) | (i < t.size() ? static_cast<unsigned char>(t[i]) : 0u);
                for (size_t i = 8; i < 16; ++i) l = (l << 8) | (i < t.size() ? static_cast<unsigned char>(t[i]) : 0u);
                k.head[r] = h;
                k.tail[r] = l;
            }
            break;
        case CompareAs::Equal: break;
    }
    return k;
}

}  // namespace

std::vector<TSortEntry> TmySQLSorter::Parse(const std::string& text, const TmySQLFields& fields) {
    std::vector<TSortEntry> entries;
    std::string normalized = text;
    std::replace(normalized.begin(), normalized.end(), '\t', ' ');
    size_t start = 0;
    while (start <= normalized.size()) {
        size_t comma = normalized.find(',', start);
        if (comma == std::string::npos) comma = normalized.size();
        std::string item = Trim(normalized.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        TSortEntry e;
        if (EndsWithWord(item, "DESC")) {
            e.Descending = true;
            item = Trim(item.substr(0, item.size() - 4));
        } else if (EndsWithWord(item, "ASC")) {
            item = Trim(item.substr(0, item.size() - 3));
        }
        e.Field = fields.IndexOf(item);
        if (e.Field < 0)
            throw EDatabaseError("Field \"" + item + "\" is not found in current dataset");
        entries.push_back(e);
    }
    return entries;
}

void TmySQLSorter::Sort(std::vector<uint32_t>& order, const std::vector<TSortEntry>& entries,
                        const TmySQLFields& fields, const TmySQLRowStore& rows) {
    if (entries.empty()) return;
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const auto& e : entries) keys.push_back(BuildKey(e, fields, rows));
    // Stable, so rows with equal keys keep the server's order.
    std::stable_sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) {
        for (const Key& k : keys) {
            const int c = k.Compare(a, b);
            if (c != 0) return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}
