#include "ScanSession.h"

#include "SaneDevice.h"
#include "ScanImage.h"

ScanSession::ScanSession(const std::string& libraryName) : sane_(libraryName) {}

ScanSession::~ScanSession() = default;

void ScanSession::Select(const std::string& deviceName) {
    if (device_ && deviceName == deviceName_) return;
    // The new device is opened before the old one is let go: a device that
    // fails to open leaves the session with the one that worked.
    std::unique_ptr<SaneDevice> opened = sane_.Open(deviceName);
    device_ = std::move(opened);
    deviceName_ = deviceName;
}

QImage ScanSession::ScanPage() {
    deviceChosen_ = true;
    return PageToImage(device_->ScanOnePage());
}
