#pragma once
// Display formats of amounts and quantities ("### ### ##0.00"): "0" a required
// digit, "#" an optional digit, "." the decimal point (shown as ","), "," in
// the integer part groups thousands with a space; other characters (and text
// in quotes) are literals, and a literal between digit placeholders is shown
// only once a digit stands to its left, so spaces there group thousands.
// Up to three sections separated by ";": positive; negative; zero.
// An empty format gives the plain number (FloatToStr).
#include <string>

std::string FormatFloat(const std::string& format, double value);
