#pragma once
// One open SANE device: the options a user may set and the scan of one page.
// Qt-free; texts are program texts (Windows-1250).
#include <optional>
#include <string>
#include <vector>

#include "SaneApi.h"

// An option shown in the scan window. Only simple ones are offered: a
// choice from a list of texts or numbers, a number in a range, a yes/no.
struct SaneOption {
    enum class Kind { Choice, Range, Flag };
    int index = 0;
    std::string name;
    std::string title;
    Kind kind = Kind::Choice;
    std::vector<std::string> choices;  // Choice: the values as texts
    double minimum = 0, maximum = 0;   // Range
    bool fixed = false;                // the number is SANE_Fixed
};

// One scanned page as the device delivered it.
struct SanePage {
    enum class Format { Gray, Rgb };
    Format format = Format::Gray;
    int width = 0;
    int height = 0;
    int depth = 8;  // 1 (1 = black), 8 or 16 (machine byte order)
    int bytesPerLine = 0;
    std::vector<unsigned char> data;
};

// Option numbers as text, the same under every locale: "." before the
// decimals, whole numbers in full, others with at most six significant
// digits (a SANE_Fixed holds no more that matter). The window shows them in its own way; this is the text between
// the window and the device.
std::string SaneNumberText(double value);
// Reads such a text (a "," is taken as the decimal sign too); nullopt when it
// is no number.
std::optional<double> SaneNumberFromText(const std::string& text);

class SaneDevice {
public:
    SaneDevice(const SaneApi& api, void* handle);
    ~SaneDevice();
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    std::vector<SaneOption> Options() const;
    // The option's current value as text ("" when it cannot be read).
    std::string Value(const SaneOption& option) const;
    // Sets the option from text (a choice, a number, "1"/"0"). Throws
    // std::runtime_error when the device refuses.
    void SetValue(const SaneOption& option, const std::string& value);
    // The single-valued option of that SANE name, advanced ones included
    // (they are not offered in the window but may be set by name).
    std::optional<SaneOption> OptionByName(const std::string& name) const;
    // Sets an option by its SANE name when the device has it; false when not.
    bool SetValueByName(const std::string& name, const std::string& value);

    // Scans one page and stops the device: further pages of a feeder are not
    // fetched. Throws std::runtime_error with the device's reason.
    SanePage ScanOnePage();

private:
    std::string StatusText(SANE_Status status) const;

    const SaneApi& api_;
    void* handle_;
};
