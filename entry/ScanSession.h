#pragma once
// The scanner of one entry editor window: SANE loaded when the first page is
// asked for, the device chosen once and kept open (with the options set on
// it) until the window goes. The session owns the device and knows no
// window: the scan window (Tfrm_Scan::Acquire) drives it.
#include <QImage>
#include <memory>
#include <string>

#include "SaneLibrary.h"

class SaneDevice;

class ScanSession {
public:
    explicit ScanSession(const std::string& libraryName = SaneLibrary::DefaultLibrary);
    ~ScanSession();

    // False when SANE could not be loaded on this workstation.
    bool Available() const { return sane_.Loaded(); }
    const std::string& LoadError() const { return sane_.LoadError(); }

    // True once a page was scanned: the device is no longer offered for choice.
    bool DeviceChosen() const { return deviceChosen_; }
    // Scans one page with the current device, which stays the chosen one.
    // Throws std::runtime_error with the device's reason when the scan fails.
    QImage ScanPage();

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
