/*
 * Converts a Variant's held value to text, integer, float or boolean, and writes floats in the
 * program's display form. The text conversions first strip leading and trailing blanks. They throw
 * std::invalid_argument through CannotConvert when the text is empty or is not wholly a number.
 * AsBool relies on AsFloat for everything except booleans and the six true/false spellings, so it
 * throws on the same texts.
 */
#include "Variant.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

std::string Trimmed(const std::string& s) {
    // Every byte up to ' ', tabs, CR and LF included, counts as blank.
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

[[noreturn]] void CannotConvert(const std::string& text, const char* kind) {
    throw std::invalid_argument("'" + text + "' is not a valid " + kind + " value");
}

}  // namespace

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // to_chars, unlike printf, ignores the process locale (a Hungarian one
    // would write the decimal comma itself).
    char buf[64];
    // General format with 15 significant digits: 1234.5 gives "1234.5" and 1e20 gives "1e+20", and
    // the loop below rewrites both.
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, written.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            out += ',';
        } else if (c == 'E') {
            out += 'E';
            size_t j = i + 1;
            // Traced: "1e-05" becomes "1E-5". A '+' is dropped and a '-' kept, and leading
            // exponent zeros are skipped while at least one digit remains.
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
                if (s[j] == '-') out += '-';
                ++j;
            }
            while (j + 1 < s.size() && s[j] == '0') ++j;
            out += s.substr(j);
            break;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Variant::AsString() const {
    switch (kind()) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            return std::get<bool>(value_) ? "True" : "False";
        case Kind::Int:
            return std::to_string(std::get<int64_t>(value_));
        case Kind::Float:
            return FloatToStr(std::get<double>(value_));
        case Kind::DateTime:
            return DateTimeToStr(std::get<DateTimeBox>(value_).v);
        case Kind::String:
            return std::get<std::string>(value_);
    }
    return {};
}

int64_t Variant::AsInt64() const {
    switch (kind()) {
        case Kind::Null:
            return 0;
        case Kind::Bool:
            // True converts to -1, not 1, both here and in AsFloat.
            return std::get<bool>(value_) ? -1 : 0;
        case Kind::Int:
            return std::get<int64_t>(value_);
        case Kind::Float:
            // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
            return static_cast<int64_t>(std::llround(std::get<double>(value_)));
        case Kind::DateTime:
            return static_cast<int64_t>(std::llround(std::get<DateTimeBox>(value_).v));
        case Kind::String: {
            const std::string t = Trimmed(std::get<std::string>(value_));
            if (t.empty()) CannotConvert(t, "integer");
            char* end = nullptr;
            errno = 0;
            // Base 10 with a check that the whole text was read: "12abc" and "0x10" throw, and a
            // value outside 64 bits throws through ERANGE instead of being clamped.
            long long v = std::strtoll(t.c_str(), &end, 10);
            if (*end != '\0' || errno == ERANGE) CannotConvert(t, "integer");
            return v;
        }
    }
    return 0;
}

double Variant::AsFloat() const {
    switch (kind()) {
        case Kind::Null:
            return 0;
        case Kind::Bool:
            return std::get<bool>(value_) ? -1 : 0;
        case Kind::Int:
            return static_cast<double>(std::get<int64_t>(value_));
        case Kind::Float:
            return std::get<double>(value_);
        case Kind::DateTime:
            return std::get<DateTimeBox>(value_).v;
        case Kind::String: {
            std::string t = Trimmed(std::get<std::string>(value_));
            for (char& c : t)
                if (c == ',') c = '.';
            if (t.empty()) CannotConvert(t, "floating point");
            // from_chars reads the C form whatever the process locale says.
            const char* begin = t.data();
            // from_chars takes no leading '+', so it is skipped here and "+2" reads as 2.
            if (*begin == '+') ++begin;
            double v = 0;
            const auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), v);
            if (ec != std::errc() || ptr != t.data() + t.size())
                CannotConvert(std::get<std::string>(value_), "floating point");
            return v;
        }
    }
    return 0;
}

bool Variant::AsBool() const {
    switch (kind()) {
        case Kind::Null:
            return false;
        case Kind::Bool:
            return std::get<bool>(value_);
        case Kind::String: {
            const std::string t = Trimmed(std::get<std::string>(value_));
            if (t == "True" || t == "true" || t == "TRUE") return true;
            if (t == "False" || t == "false" || t == "FALSE") return false;
            // Any other text must read as a number: "0" is false, "2" is true, and "yes" throws.
            return AsFloat() != 0;
        }
        default:
            return AsFloat() != 0;
    }
}
