#pragma once
// The held rows of a result, read once and kept compactly: every row is one
// record in a chunked arena, the end offsets of its values (with the NULL
// flag in the top bit) followed by the value bytes. Values stay in the
// server's text form (strings already in the client code table) and are
// converted when they are read. Appending never moves a stored row.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TmySQLRowStore {
public:
    // Translation table for text columns (256 entries), or empty for none.
    using CodeTable = std::array<unsigned char, 256>;

    void Reset(size_t columnCount);
    size_t ColumnCount() const { return columns_; }
    size_t RowCount() const { return rows_.size(); }

    // convertColumn[i] tells whether column i is text that goes through table.
    void SetConversion(const CodeTable* table, std::vector<bool> convertColumn);

    // Appends one row as the client library delivers it.
    void AppendRow(char** values, const unsigned long* lengths);

    bool IsNull(size_t row, size_t column) const { return (Ends(row)[column] & kNullBit) != 0; }
    std::string_view Value(size_t row, size_t column) const {
        const uint32_t* ends = Ends(row);
        const uint32_t begin = column == 0 ? 0 : ends[column - 1] & kOffsetMask;
        const uint32_t end = ends[column] & kOffsetMask;
        return {reinterpret_cast<const char*>(ends + columns_) + begin, end - begin};
    }
    // Longest value of each column in bytes.
    const std::vector<unsigned long>& LongestValues() const { return longest_; }
    // Bytes held by the arena and the row table.
    size_t MemoryUsed() const;

private:
    static constexpr uint32_t kNullBit = 0x80000000u;
    static constexpr uint32_t kOffsetMask = 0x7fffffffu;

    static void ConvertText(const CodeTable& table, unsigned char* text, size_t length);
    const uint32_t* Ends(size_t row) const { return reinterpret_cast<const uint32_t*>(rows_[row]); }
    char* Allocate(size_t bytes);

    size_t columns_ = 0;
    std::vector<const char*> rows_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<size_t> blockSizes_;
    char* blockCursor_ = nullptr;
    size_t blockLeft_ = 0;
    size_t nextBlockSize_ = 0;
    const CodeTable* table_ = nullptr;
    std::vector<bool> convert_;
    std::vector<unsigned long> longest_;
};
