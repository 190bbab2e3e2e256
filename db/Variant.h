#pragma once
// A nullable value as it travels between the data access layer and the rest of
// the program: NULL, a boolean, an integer, a float, a date-time or a text
// (Windows-1250 bytes).
#include <cstdint>
#include <string>
#include <variant>

#include "TDateTime.h"

class Variant {
public:
    enum class Kind { Null, Bool, Int, Float, DateTime, String };

    Variant() = default;
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(static_cast<int64_t>(v)) {}
    Variant(long v) : value_(static_cast<int64_t>(v)) {}
    Variant(long long v) : value_(static_cast<int64_t>(v)) {}
    Variant(unsigned v) : value_(static_cast<int64_t>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    static Variant FromDateTime(TDateTime v) {
        Variant r;
        r.value_ = DateTimeBox{v};
        return r;
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    // Text form: integers in decimal, floats with the Hungarian decimal comma,
    // dates as "yyyy.mm.dd." (with " hh:nn:ss" when there is a time), booleans
    // as "True"/"False", NULL as the empty text.
    std::string AsString() const;
    // Conversions throw std::invalid_argument when the value cannot be read as
    // the asked kind (for example a text that is no number); NULL gives 0.
    int64_t AsInt64() const;
    int AsInt() const { return static_cast<int>(AsInt64()); }
    double AsFloat() const;
    TDateTime AsDateTime() const { return AsFloat(); }
    bool AsBool() const;

    bool operator==(const Variant& other) const { return value_ == other.value_; }

private:
    struct DateTimeBox {
        double v;
        bool operator==(const DateTimeBox& o) const { return v == o.v; }
    };
    std::variant<std::monostate, bool, int64_t, double, DateTimeBox, std::string> value_;
};

// Shortest text of a float with up to 15 significant digits and "," as the
// decimal separator (1234.5 -> "1234,5", 1e20 -> "1E20").
std::string FloatToStr(double value);
