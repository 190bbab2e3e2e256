#pragma once
// The scanner of one entry editor window: SANE loaded when the first page is
// asked for, the device chosen once and kept open (with the options set on
// it) until the window goes.
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "SaneLibrary.h"

class QWidget;
class SaneDevice;

class ScanSession {
public:
    explicit ScanSession(const std::string& libraryName = SaneLibrary::DefaultLibrary);
    ~ScanSession();

    // False when SANE could not be loaded on this workstation.
    bool Available() const { return sane_.Loaded(); }
    const std::string& LoadError() const { return sane_.LoadError(); }

    // Shows the scan window (device choice the first time, the device's
    // options every time) and scans one page. Empty when the user cancelled
    // or no scanner is attached (said so). Throws std::runtime_error with the
    // device's reason when the scan fails.
    std::optional<QImage> Acquire(QWidget* parent);

    // Opens the named device in place of the current one. Throws
    // std::runtime_error with SANE's reason when it cannot be opened; the
    // current device then stays open and chosen.
    void Select(const std::string& deviceName);
    SaneDevice* Device() const { return device_.get(); }
    const std::string& DeviceName() const { return deviceName_; }
    std::vector<SaneDeviceInfo> Devices() { return sane_.Devices(); }

private:
    SaneLibrary sane_;
    std::unique_ptr<SaneDevice> device_;
    std::string deviceName_;
    bool deviceChosen_ = false;
};
