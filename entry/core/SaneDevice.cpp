/*
 * Drives one open SANE handle through the function table api_, which the device only borrows.
 * Options and OptionByName walk the option descriptors, keep those Simple accepts and let Describe
 * turn each into a SaneOption that records its index. Value and SetValue reach the device through
 * that index. Numbers pass as text through SaneNumberText and SaneNumberFromText, and strings are
 * converted between Windows-1250 and UTF-8. ScanOnePage runs start, get_parameters, read until end
 * of file, then cancel; the destructor cancels and closes the handle.
 */
#include "SaneDevice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "CodePage.h"

namespace {

// Options of a single value, settable now, of a kind the window can show.
bool Simple(const SANE_Option_Descriptor& d) {
    // Unnamed options are left out, since OptionByName matches on the name.
    if (!d.name || !*d.name) return false;
    if (!SANE_OPTION_IS_ACTIVE(d.cap) || !SANE_OPTION_IS_SETTABLE(d.cap)) return false;
    if (d.cap & SANE_CAP_INACTIVE) return false;
    // A string option is accepted only with a list of allowed texts, so free text is never
    // offered.
    if (d.type == SANE_TYPE_STRING) return d.constraint_type == SANE_CONSTRAINT_STRING_LIST;
    // A size of one word excludes array options, so every number option read or written here is a
    // single SANE_Word.
    if (d.size != static_cast<SANE_Int>(sizeof(SANE_Word))) return false;
    if (d.type == SANE_TYPE_BOOL) return true;
    // A number needs a range or a list of values; an unconstrained number has no control in the
    // window and is left out.
    if (d.type == SANE_TYPE_INT || d.type == SANE_TYPE_FIXED)
        return d.constraint_type == SANE_CONSTRAINT_RANGE || d.constraint_type == SANE_CONSTRAINT_WORD_LIST;
    return false;
}

// Those a person can sensibly choose in a small window; advanced ones keep
// the device's default.
bool Offered(const SANE_Option_Descriptor& d) { return Simple(d) && !(d.cap & SANE_CAP_ADVANCED); }

SaneOption Describe(const SANE_Option_Descriptor& d, SANE_Int index);

// SANE_Fixed keeps 16 fraction bits, so with fixed the word 163840 reads as 2.5; a plain integer
// word is taken as it stands.
double WordValue(SANE_Word word, bool fixed) { return fixed ? SANE_UNFIX(word) : static_cast<double>(word); }

}  // namespace

std::string SaneNumberText(double value) {
    char text[64];
    // Whole numbers (every SANE_Int) keep all their digits.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        // Integral values go through long long, e.g. 300.0 gives "300" and -1.0 gives "-1"; the
        // 1e15 limit keeps the cast in range.
        const auto result = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        return std::string(text, result.ptr);
    }
    // Other values get at most six significant digits, e.g. 25.4 gives "25.4" and 1.23456789 gives
    // "1.23457". Integral values of 1e15 or more also land here and may get an exponent.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

std::optional<double> SaneNumberFromText(const std::string& text) {
    std::string plain = text;
    // "2,5" and "2.5" both read as 2.5.
    std::replace(plain.begin(), plain.end(), ',', '.');
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(plain.data(), end, value);
    // The whole text must be consumed, so "2.5mm" and " 3" give nullopt; from_chars also rejects a
    // leading '+'.
    if (plain.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

namespace {

// kind stays Choice for string and word lists. Describe is only reached after Simple, so the final
// else is always a number with a range constraint.
SaneOption Describe(const SANE_Option_Descriptor& d, SANE_Int index) {
    SaneOption o;
    o.index = index;
    o.name = d.name;
    // The title falls back to the SANE name when the device gives none.
    o.title = Utf8ToCp1250(d.title ? d.title : d.name);
    o.fixed = d.type == SANE_TYPE_FIXED;
    if (d.type == SANE_TYPE_BOOL) {
        o.kind = SaneOption::Kind::Flag;
    } else if (d.constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        for (const SANE_String_Const* s = d.constraint.string_list; s && *s; ++s) o.choices.push_back(Utf8ToCp1250(*s));
    } else if (d.constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* words = d.constraint.word_list;
        // The first word of a SANE word list is its length, so the values start at index 1. Each
        // is stored in the same text form Value returns, so the current value can be found among
        // the choices.
        for (SANE_Word k = 1; k <= words[0]; ++k) o.choices.push_back(SaneNumberText(WordValue(words[k], o.fixed)));
    } else {
        o.kind = SaneOption::Kind::Range;
        o.minimum = WordValue(d.constraint.range->min, o.fixed);
        o.maximum = WordValue(d.constraint.range->max, o.fixed);
    }
    return o;
}

}  // namespace

SaneDevice::SaneDevice(const SaneApi& api, void* handle) : api_(api), handle_(handle) {}

// Cancelling before closing stops any scan still running on the handle.
SaneDevice::~SaneDevice() {
    api_.cancel(handle_);
    api_.close(handle_);
}

std::string SaneDevice::StatusText(SANE_Status status) const { return Utf8ToCp1250(api_.strstatus(status)); }

std::vector<SaneOption> SaneDevice::Options() const {
    std::vector<SaneOption> options;
    SANE_Int count = 0;
    // Option 0 holds the number of options, itself included, so the real options are 1 to count-1;
    // when the count cannot be read, no options are returned.
    if (api_.control_option(handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return options;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = api_.get_option_descriptor(handle_, i);
        if (d && Offered(*d)) options.push_back(Describe(*d, i));
    }
    return options;
}

std::optional<SaneOption> SaneDevice::OptionByName(const std::string& name) const {
    SANE_Int count = 0;
    if (api_.control_option(handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return {};
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = api_.get_option_descriptor(handle_, i);
        // Unlike Options, this accepts advanced options too; the SANE name must match exactly.
        if (d && Simple(*d) && name == d->name) return Describe(*d, i);
    }
    return {};
}

std::string SaneDevice::Value(const SaneOption& option) const {
    const SANE_Option_Descriptor* d = api_.get_option_descriptor(handle_, option.index);
    if (!d) return {};
    if (d->type == SANE_TYPE_STRING) {
        // The extra byte keeps the text terminated even when the device fills all size bytes.
        std::string buffer(static_cast<size_t>(d->size) + 1, '\0');
        if (api_.control_option(handle_, option.index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) !=
            SANE_STATUS_GOOD)
            return {};
        return Utf8ToCp1250(buffer.c_str());
    }
    SANE_Word word = 0;
    if (api_.control_option(handle_, option.index, SANE_ACTION_GET_VALUE, &word, nullptr) != SANE_STATUS_GOOD)
        return {};
    // A flag reads as "1" or "0", the same texts SetValue takes back.
    if (d->type == SANE_TYPE_BOOL) return word ? "1" : "0";
    return SaneNumberText(WordValue(word, d->type == SANE_TYPE_FIXED));
}

void SaneDevice::SetValue(const SaneOption& option, const std::string& value) {
    const SANE_Option_Descriptor* d = api_.get_option_descriptor(handle_, option.index);
    if (!d) throw std::runtime_error(option.name);
    SANE_Status status = SANE_STATUS_GOOD;
    if (d->type == SANE_TYPE_STRING) {
        const std::string utf8 = Cp1250ToUtf8(value);
        // The buffer is zero-filled to at least the option's size, so the text copied to its start
        // is followed by a terminator.
        std::string buffer(std::max(static_cast<size_t>(d->size), utf8.size() + 1), '\0');
        buffer.replace(0, utf8.size(), utf8);
        status = api_.control_option(handle_, option.index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
    } else {
        const std::optional<double> read = SaneNumberFromText(value);
        if (!read) throw std::runtime_error(option.title + ": " + value);
        const double number = *read;
        // A plain integer is cut toward zero, e.g. "2.7" sets 2; a fixed number is scaled by
        // 65536.
        SANE_Word word = d->type == SANE_TYPE_FIXED ? SANE_FIX(number) : static_cast<SANE_Word>(number);
        // Any non-zero number sets a flag, e.g. "1" and "2" both give SANE_TRUE.
        if (d->type == SANE_TYPE_BOOL) word = number != 0 ? SANE_TRUE : SANE_FALSE;
        status = api_.control_option(handle_, option.index, SANE_ACTION_SET_VALUE, &word, nullptr);
    }
    if (status != SANE_STATUS_GOOD) throw std::runtime_error(option.title + ": " + StatusText(status));
}

bool SaneDevice::SetValueByName(const std::string& name, const std::string& value) {
    const std::optional<SaneOption> option = OptionByName(name);
    if (!option) return false;
    SetValue(*option, value);
    return true;
}

SanePage SaneDevice::ScanOnePage() {
    SANE_Status status = api_.start(handle_);
    if (status != SANE_STATUS_GOOD) throw std::runtime_error(StatusText(status));
    SANE_Parameters p{};
    status = api_.get_parameters(handle_, &p);
    if (status != SANE_STATUS_GOOD) {
        api_.cancel(handle_);
        throw std::runtime_error(StatusText(status));
    }
    // Accepted are gray at 1, 8 or 16 bits and RGB at 8 or 16 bits. Requiring last_frame rules out
    // devices that send red, green and blue as separate frames.
    const bool gray = p.format == SANE_FRAME_GRAY && (p.depth == 1 || p.depth == 8 || p.depth == 16);
    const bool rgb = p.format == SANE_FRAME_RGB && (p.depth == 8 || p.depth == 16);
    if (!(gray || rgb) || !p.last_frame || p.bytes_per_line <= 0 || p.pixels_per_line <= 0) {
        api_.cancel(handle_);
        throw std::runtime_error(Utf8ToCp1250("A lapolvasó képformátuma nem támogatott."));
    }

    SanePage page;
    page.format = rgb ? SanePage::Format::Rgb : SanePage::Format::Gray;
    page.width = p.pixels_per_line;
    page.depth = p.depth;
    page.bytesPerLine = p.bytes_per_line;
    // A lines value of zero or less means the height is not known in advance, so nothing is
    // reserved.
    if (p.lines > 0) page.data.reserve(static_cast<size_t>(p.lines) * static_cast<size_t>(p.bytes_per_line));
    std::vector<SANE_Byte> buffer(64 * 1024);
    for (;;) {
        SANE_Int got = 0;
        status = api_.read(handle_, buffer.data(), static_cast<SANE_Int>(buffer.size()), &got);
        if (status == SANE_STATUS_EOF) break;
        if (status != SANE_STATUS_GOOD) {
            api_.cancel(handle_);
            throw std::runtime_error(StatusText(status));
        }
        // got is the number of bytes this read delivered, which may be fewer than the 64 KiB
        // buffer holds.
        page.data.insert(page.data.end(), buffer.begin(), buffer.begin() + got);
    }
    // Only the first page is kept: cancelling stops a feeder from going on.
    api_.cancel(handle_);

    const size_t lines = page.data.size() / static_cast<size_t>(page.bytesPerLine);
    // Only complete lines count: with 2550 bytes per line and 8,415,100 bytes received, 3300 lines
    // result and the trailing 100 bytes are dropped. A line count reported by the device caps the
    // height.
    page.height = p.lines > 0 ? std::min(p.lines, static_cast<SANE_Int>(lines)) : static_cast<int>(lines);
    page.data.resize(static_cast<size_t>(page.height) * static_cast<size_t>(page.bytesPerLine));
    // The device was already cancelled above, so an empty page only needs the error.
    if (page.height == 0) throw std::runtime_error(Utf8ToCp1250("A lapolvasó nem adott képet."));
    return page;
}
