/*
 * Thin wrappers that turn a possibly NULL Variant into a string, number or date. Each returns the
 * caller's default for NULL and otherwise the Variant's own conversion.
 */
#include "VarConvert.h"

std::string VarToStrDef(const Variant& value, const std::string& defaultValue) {
    return value.IsNull() ? defaultValue : value.AsString();
}

int VarToIntDef(const Variant& value, int defaultValue) { return value.IsNull() ? defaultValue : value.AsInt(); }

double VarToFloatDef(const Variant& value, double defaultValue) {
    return value.IsNull() ? defaultValue : value.AsFloat();
}

TDateTime VarToDateDef(const Variant& value, TDateTime defaultValue) { return VarToFloatDef(value, defaultValue); }

std::string VarToFixedStr(const Variant& value, int n) {
    if (n <= 0) return {};
    std::string text = VarToStrDef(value, "");
    // resize cuts a longer text or pads it with spaces, so the result is always n bytes.
    text.resize(static_cast<size_t>(n), ' ');
    return text;
}

Variant IfThenVar(bool condition, const Variant& a, const Variant& b) { return condition ? a : b; }
