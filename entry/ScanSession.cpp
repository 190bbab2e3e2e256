#include "ScanSession.h"

#include "CodePage.h"
#include "DialogSeam.h"
#include "MessageBoxes.h"
#include "SaneDevice.h"
#include "ScanImage.h"
#include "Tfrm_Scan.h"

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

std::optional<QImage> ScanSession::Acquire(QWidget* parent) {
    std::vector<SaneDeviceInfo> devices;
    if (!deviceChosen_) {
        devices = sane_.Devices();
        if (devices.empty()) {
            ShowInfo(Utf8ToCp1250("Nem található lapolvasó."), parent);
            return std::nullopt;
        }
        Select(devices.front().name);
    }
    Tfrm_Scan window(*this, devices, parent);
    if (DialogSeam::Exec(window) != QDialog::Accepted) return std::nullopt;
    window.ApplyOptions();
    deviceChosen_ = true;
    return PageToImage(device_->ScanOnePage());
}
