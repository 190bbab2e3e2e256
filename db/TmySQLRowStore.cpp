/*
 * Keeps held rows in arena blocks that start at 64 KiB and double up to 8 MiB. Each row is
 * allocated once as a header of end offsets followed by its value bytes, and rows_ points at it;
 * Value slices the bytes between neighbouring ends. Text conversion happens once, while appending.
 */
#include "TmySQLRowStore.h"

#include <cstring>
#include <stdexcept>

namespace {
constexpr size_t kFirstBlock = 64 * 1024;
constexpr size_t kLargestBlock = 8 * 1024 * 1024;
}  // namespace

void TmySQLRowStore::Reset(size_t columnCount) {
    columns_ = columnCount;
    rows_.clear();
    // Releasing the capacity keeps MemoryUsed from counting the previous result's row table.
    rows_.shrink_to_fit();
    blocks_.clear();
    blockSizes_.clear();
    blockCursor_ = nullptr;
    blockLeft_ = 0;
    nextBlockSize_ = kFirstBlock;
    table_ = nullptr;
    convert_.assign(columnCount, false);
    longest_.assign(columnCount, 0);
}

void TmySQLRowStore::SetConversion(const CodeTable* table, std::vector<bool> convertColumn) {
    table_ = table;
    convert_ = std::move(convertColumn);
    // Missing entries default to false, so those columns are copied without conversion.
    convert_.resize(columns_, false);
}

char* TmySQLRowStore::Allocate(size_t bytes) {
    // Rounding up to a multiple of four, e.g. 13 bytes to 16, keeps every uint32_t header aligned.
    bytes = (bytes + 3) & ~size_t{3};  // keeps the next row's offsets aligned
    if (bytes > blockLeft_) {
        size_t size = nextBlockSize_;
        if (nextBlockSize_ < kLargestBlock) nextBlockSize_ *= 2;
        // A row larger than the planned block gets a block of its own size; the rest of the old
        // block is left unused.
        if (bytes > size) size = bytes;
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        blockSizes_.push_back(size);
        blockCursor_ = blocks_.back().get();
        blockLeft_ = size;
    }
    char* p = blockCursor_;
    blockCursor_ += bytes;
    blockLeft_ -= bytes;
    return p;
}

void TmySQLRowStore::ConvertText(const CodeTable& table, unsigned char* text, size_t length) {
    // Text is mostly ASCII, which no code table changes: skip eight bytes at
    // a time while none of them has its high bit set.
    size_t i = 0;
    while (i < length) {
        if (i + 8 <= length) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            // The mask tests the high bit of each of the eight bytes at once.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        // A word with a high byte, or the final short tail, is translated byte by byte before word
        // checks resume.
        const size_t end = i + 8 < length ? i + 8 : length;
        for (; i < end; ++i) text[i] = table[text[i]];
    }
}

void TmySQLRowStore::AppendRow(char** values, const unsigned long* lengths) {
    size_t dataBytes = 0;
    for (size_t c = 0; c < columns_; ++c) dataBytes += values[c] ? lengths[c] : 0;
    // Offsets must fit in 31 bits, because the top bit is the NULL flag.
    if (dataBytes > kOffsetMask) throw std::length_error("row too large to hold");
    const size_t header = columns_ * sizeof(uint32_t);
    char* record = Allocate(header + dataBytes);
    uint32_t* ends = reinterpret_cast<uint32_t*>(record);
    unsigned char* out = reinterpret_cast<unsigned char*>(record + header);
    uint32_t offset = 0;
    for (size_t c = 0; c < columns_; ++c) {
        if (!values[c]) {
            // A NULL ends where the previous value ended, so Value gives an empty view and only
            // the flag marks it.
            ends[c] = offset | kNullBit;
            continue;
        }
        const unsigned long n = lengths[c];
        const unsigned char* in = reinterpret_cast<const unsigned char*>(values[c]);
        if (n) std::memcpy(out + offset, in, n);
        if (table_ && convert_[c]) ConvertText(*table_, out + offset, n);
        if (n > longest_[c]) longest_[c] = n;
        offset += static_cast<uint32_t>(n);
        ends[c] = offset;
    }
    rows_.push_back(record);
}

size_t TmySQLRowStore::MemoryUsed() const {
    // Whole block sizes are counted, unused tails included.
    size_t total = rows_.capacity() * sizeof(const char*);
    for (size_t s : blockSizes_) total += s;
    return total;
}
