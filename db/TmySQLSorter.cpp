#include "TmySQLSorter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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

// One row's key for one entry, kept next to the row number so that a sort
// pass walks one contiguous array. Integers and numbers become unsigned
// numbers in the same order; a text contributes its first 16 bytes, and only
// rows whose first 16 bytes tie look at the rest of their text.
struct Item {
    uint64_t head;
    uint64_t tail;
    uint32_t row;
    uint8_t isNull;
    uint8_t longText;  // the text runs past the 16 bytes held here
};

uint64_t OrderedBits(int64_t v) { return static_cast<uint64_t>(v) ^ 0x8000000000000000ULL; }

uint64_t OrderedBits(double v) {
    if (std::isnan(v)) v = 0;  // unreadable text reads as 0
    if (v == 0) v = 0;         // -0 sorts with 0
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x8000000000000000ULL) ? ~bits : bits | 0x8000000000000000ULL;
}

void FillItem(Item& item, CompareAs kind, const TmySQLField& f, std::string_view text) {
    switch (kind) {
        case CompareAs::Integer: item.head = OrderedBits(f.ValueFromText(text).AsInt64()); break;
        case CompareAs::Number: {
            double v = 0;
            auto res = std::from_chars(text.data(), text.data() + text.size(), v);
            item.head = OrderedBits(res.ec == std::errc() && res.ptr == text.data() + text.size() ? v : 0.0);
            break;
        }
        case CompareAs::Text: {
            uint64_t h = 0, l = 0;
            for (size_t i = 0; i < 8; ++i) h = (h << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
            for (size_t i = 8; i < 16; ++i) l = (l << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
            item.head = h;
            item.tail = l;
            item.longText = text.size() > 16;
            break;
        }
        case CompareAs::Equal: break;
    }
}

// One stable pass over order by one entry.
void SortPass(std::vector<uint32_t>& order, const TSortEntry& entry, const TmySQLFields& fields,
              const TmySQLRowStore& rows) {
    const TmySQLField& f = fields[static_cast<size_t>(entry.Field)];
    const CompareAs kind = CompareKind(f);
    if (kind == CompareAs::Equal) return;
    const size_t column = static_cast<size_t>(f.Column);
    std::vector<Item> items(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Item& item = items[i];
        item = Item{0, 0, order[i], 0, 0};
        if (rows.IsNull(order[i], column)) item.isNull = 1;
        else FillItem(item, kind, f, rows.Value(order[i], column));
    }
    // <0, 0, >0 in ascending order; a NULL comes first.
    auto compare = [&rows, column](const Item& a, const Item& b) {
        if (a.isNull != b.isNull) return a.isNull ? -1 : 1;
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        if (a.tail != b.tail) return a.tail < b.tail ? -1 : 1;
        if (!a.longText && !b.longText) {
            // Equal first 16 bytes: the shorter text (zero padded) comes first.
            const size_t la = rows.Value(a.row, column).size(), lb = rows.Value(b.row, column).size();
            return la < lb ? -1 : la > lb ? 1 : 0;
        }
        // std::string_view compares chars as unsigned through char_traits.
        const int c = rows.Value(a.row, column).compare(rows.Value(b.row, column));
        return c < 0 ? -1 : c > 0;
    };
    if (entry.Descending)
        std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return compare(a, b) > 0; });
    else
        std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return compare(a, b) < 0; });
    for (size_t i = 0; i < order.size(); ++i) order[i] = items[i].row;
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
    // Stable passes from the last entry to the first: each pass keeps the
    // order of the later entries among rows it finds equal, and rows equal in
    // every entry keep the server's order.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) SortPass(order, *it, fields, rows);
}
