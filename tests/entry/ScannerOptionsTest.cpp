// Scanner option numbers between the window and the device are the same text
// under every locale; under the Hungarian one the C library writes and reads
// a decimal comma and Qt's toDouble does not, which once turned 41.83 into 0.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SaneDevice.h"
#include "SaneLibrary.h"
#include "ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// The C library's numeric locale set to Hungarian for one test.
class HungarianNumbers {
public:
    HungarianNumbers() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        ok_ = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8") != nullptr;
    }
    ~HungarianNumbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_ = false;
};

TEST(ScannerOptions, NumberTextIsTheSameUnderTheHungarianLocale) {
    HungarianNumbers hu;
    ASSERT_TRUE(hu.Ok()) << "the hu_HU.UTF-8 locale is not generated on this machine";
    const struct {
        double value;
        const char* text;
    } written[] = {{215.9, "215.9"}, {41.83, "41.83"},   {-42.17, "-42.17"},   {80, "80"},
                   {1200, "1200"},   {200000, "200000"}, {1234567, "1234567"}, {0.5, "0.5"}};
    for (const auto& c : written) {
        EXPECT_EQ(SaneNumberText(c.value), c.text);
        EXPECT_EQ(SaneNumberFromText(c.text), c.value) << c.text;
    }
    EXPECT_EQ(SaneNumberFromText("215,9"), 215.9) << "a comma typed by a person is a decimal sign too";
    for (const char* bad : {"", "abc", "1.2.3", "12 5", "7x"}) EXPECT_FALSE(SaneNumberFromText(bad).has_value()) << bad;
}

TEST(ScannerOptions, FractionalValuesReachTheTestDeviceAndComeBackUnderHungarian) {
    ScratchDir dir;
    const fs::path cfg = fs::path(dir.Path()) / "sane";
    fs::create_directories(cfg);
    { std::ofstream(cfg / "dll.conf") << "test\n"; }
    fs::copy_file("/etc/sane.d/test.conf", cfg / "test.conf");
    setenv("SANE_CONFIG_DIR", cfg.c_str(), 1);
    HungarianNumbers hu;
    ASSERT_TRUE(hu.Ok());
    {
        SaneLibrary sane;
        ASSERT_TRUE(sane.Loaded()) << sane.LoadError();
        std::unique_ptr<SaneDevice> device = sane.Open("test:0");
        // The test device's fractional options are behind this switch.
        ASSERT_TRUE(device->SetValueByName("enable-test-options", "1"));

        const std::optional<SaneOption> range = device->OptionByName("fixed-constraint-range");
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->kind, SaneOption::Kind::Range);
        EXPECT_TRUE(range->fixed);
        EXPECT_EQ(device->Value(*range), "41.83") << "the device's default";
        device->SetValue(*range, "157.83");  // on the option's grid of 2.0 from -42.17
        EXPECT_EQ(device->Value(*range), "157.83");

        const std::optional<SaneOption> list = device->OptionByName("fixed-constraint-word-list");
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->choices, (std::vector<std::string>{"-32.7", "12.1", "42", "129.5"}));
        device->SetValue(*list, "12.1");
        EXPECT_EQ(device->Value(*list), "12.1");
        EXPECT_THROW(device->SetValue(*list, "tizenkettő"), std::runtime_error);

        const std::optional<SaneOption> width = device->OptionByName("br-x");
        ASSERT_TRUE(width.has_value());
        EXPECT_EQ(device->Value(*width), "80");
    }
    unsetenv("SANE_CONFIG_DIR");
}

}  // namespace
