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
        case MYSQL_TYPE_BIT:
            return CompareAs::Integer;
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
            return CompareAs::Number;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_NEWDATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_DATETIME2:
        case MYSQL_TYPE_TIMESTAMP:
        case MYSQL_TYPE_TIMESTAMP2:
        case MYSQL_TYPE_TIME:
        case MYSQL_TYPE_TIME2:
            return CompareAs::Text;
        case MYSQL_TYPE_STRING:
        case MYSQL_TYPE_VAR_STRING:
        case MYSQL_TYPE_VARCHAR:
        case MYSQL_TYPE_ENUM:
            return f.IsSet() ? CompareAs::Equal : CompareAs::Text;
        default:
            return CompareAs::Equal;
    }
}

// One row's key for one entry, kept next to the row number so that a sort
// pass walks one contiguous array. Integers and numbers become unsigned
// numbers in the same order. A text is compared 16 bytes at a time: its
// window of 16 bytes (zero padded) and its length clipped to the window; rows
// that still tie and run past the window are sorted again among themselves by
// the next 16 bytes, so a column full of repeated names rarely touches the
// held rows at all.
struct Item {
    uint64_t head = 0;
    uint64_t tail = 0;
    uint32_t row = 0;
    uint32_t length = 0;  // texts: full length in bytes
    uint8_t isNull = 0;
    uint8_t clipped = 0;  // texts: length within the current window (0..16)
};

constexpr size_t kWindow = 16;

uint64_t OrderedBits(int64_t v) { return static_cast<uint64_t>(v) ^ 0x8000000000000000ULL; }

uint64_t OrderedBits(double v) {
    if (std::isnan(v)) v = 0;  // unreadable text reads as 0
    if (v == 0) v = 0;         // -0 sorts with 0
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x8000000000000000ULL) ? ~bits : bits | 0x8000000000000000ULL;
}

void LoadWindow(Item& item, std::string_view text, size_t from) {
    uint64_t h = 0, l = 0;
    for (size_t i = from; i < from + 8; ++i)
        h = (h << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    for (size_t i = from + 8; i < from + kWindow; ++i)
        l = (l << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    item.head = h;
    item.tail = l;
    item.clipped = static_cast<uint8_t>(text.size() <= from ? 0 : std::min(text.size() - from, kWindow));
}

bool Less(const Item& a, const Item& b) {
    if (a.isNull != b.isNull) return a.isNull > b.isNull;  // NULL first
    if (a.head != b.head) return a.head < b.head;
    if (a.tail != b.tail) return a.tail < b.tail;
    return a.clipped < b.clipped;
}

bool Tied(const Item& a, const Item& b) {
    return a.isNull == b.isNull && a.head == b.head && a.tail == b.tail && a.clipped == b.clipped;
}

void StableSort(std::vector<Item>::iterator begin, std::vector<Item>::iterator end, bool descending) {
    if (descending)
        std::stable_sort(begin, end, [](const Item& a, const Item& b) { return Less(b, a); });
    else
        std::stable_sort(begin, end, Less);
}

// Sorts the runs of texts that tie within the window at offset from by the
// next window.
void RefineTexts(std::vector<Item>::iterator begin, std::vector<Item>::iterator end, size_t from, bool descending,
                 const TmySQLRowStore& rows, size_t column) {
    for (auto run = begin; run != end;) {
        auto runEnd = run + 1;
        bool longer = run->length > from + kWindow;
        while (runEnd != end && Tied(*run, *runEnd)) longer |= (runEnd++)->length > from + kWindow;
        if (longer && runEnd - run > 1 && !run->isNull) {
            for (auto it = run; it != runEnd; ++it) LoadWindow(*it, rows.Value(it->row, column), from + kWindow);
            StableSort(run, runEnd, descending);
            RefineTexts(run, runEnd, from + kWindow, descending, rows, column);
        }
        run = runEnd;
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
        item.row = order[i];
        if (rows.IsNull(order[i], column)) {
            item.isNull = 1;
            continue;
        }
        const std::string_view text = rows.Value(order[i], column);
        if (kind == CompareAs::Integer) {
            item.head = OrderedBits(f.ValueFromText(text).AsInt64());
        } else if (kind == CompareAs::Number) {
            double v = 0;
            auto res = std::from_chars(text.data(), text.data() + text.size(), v);
            item.head = OrderedBits(res.ec == std::errc() && res.ptr == text.data() + text.size() ? v : 0.0);
        } else {
            item.length = static_cast<uint32_t>(text.size());
            LoadWindow(item, text, 0);
        }
    }
    StableSort(items.begin(), items.end(), entry.Descending);
    if (kind == CompareAs::Text) RefineTexts(items.begin(), items.end(), 0, entry.Descending, rows, column);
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
        if (e.Field < 0) throw EDatabaseError("Field \"" + item + "\" is not found in current dataset");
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
