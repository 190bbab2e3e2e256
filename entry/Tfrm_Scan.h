#pragma once
// The scan window: the scanner to use (offered only until one has been
// chosen in the editor window) and the options of the chosen one. Accepting
// it ("Beolvasás") starts the scan of one page. The window drives the
// session; the session never calls back.
#include <QDialog>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "SaneLibrary.h"

class QComboBox;
class QFormLayout;
class ScanSession;

class Tfrm_Scan : public QDialog {
    Q_OBJECT
public:
    // Shows the scan window (device choice until the session's device is
    // chosen, the device's options every time) and scans one page. Empty
    // when the user cancelled or no scanner is attached (said so). Throws
    // std::runtime_error with the device's reason when the scan fails.
    static std::optional<QImage> Acquire(ScanSession& session, QWidget* parent);

    // devices: the scanners to choose from; empty keeps the session's device.
    Tfrm_Scan(ScanSession& session, const std::vector<SaneDeviceInfo>& devices, QWidget* parent = nullptr);

    // Sets the options on the device as the window shows them. Throws
    // std::runtime_error when the device refuses a value.
    void ApplyOptions();

private:
    // Opens the chosen device; one that fails to open is named with SANE's
    // reason, and the previous device stays chosen and shown.
    void deviceChosen(int index);
    // The device's place in the list, -1 when it is not there.
    int IndexOf(const std::string& deviceName) const;
    void buildOptions();

    ScanSession& session_;
    std::vector<SaneDeviceInfo> devices_;
    QComboBox* cbDevice_ = nullptr;
    QFormLayout* options_ = nullptr;
    QWidget* optionsPanel_ = nullptr;
};
