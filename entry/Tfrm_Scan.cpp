/*
 * Runs the scan window. Acquire lists the SANE devices until the session has a chosen one, opens
 * the first, shows the window and, once it is accepted, sets the shown options on the device and
 * scans one page. deviceChosen switches the session's device and rebuilds the options panel.
 * ApplyOptions reads the panel's editors back by their object names, which buildOptions set to the
 * option names. The session holds the device; the window only reads and drives it.
 */
#include "Tfrm_Scan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "CodePage.h"
#include "DialogBehaviour.h"
#include "DialogSeam.h"
#include "MessageBoxes.h"
#include "SaneDevice.h"
#include "ScanSession.h"
#include "UiText.h"

std::optional<QImage> Tfrm_Scan::Acquire(ScanSession& session, QWidget* parent) {
    std::vector<SaneDeviceInfo> devices;
    // Once a page was scanned, devices stays empty, and the window then shows the session's device
    // without a choice.
    if (!session.DeviceChosen()) {
        devices = session.Devices();
        if (devices.empty()) {
            ShowInfo(Utf8ToCp1250("Nem található lapolvasó."), parent);
            return std::nullopt;
        }
        // The first device is opened before the window appears so its options can be listed. A
        // device that cannot be opened throws out of Acquire.
        session.Select(devices.front().name);
    }
    Tfrm_Scan window(session, devices, parent);
    if (DialogSeam::Exec(window) != QDialog::Accepted) return std::nullopt;
    // Options are set only after acceptance, so a cancelled window leaves the device untouched.
    // Both this call and the scan may throw to the caller.
    window.ApplyOptions();
    return session.ScanPage();
}

Tfrm_Scan::Tfrm_Scan(ScanSession& session, const std::vector<SaneDeviceInfo>& devices, QWidget* parent)
    : QDialog(parent), session_(session), devices_(devices) {
    setObjectName(QStringLiteral("frm_Scan"));
    setWindowTitle(QStringLiteral("Beolvasás"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    cbDevice_ = new QComboBox(this);
    cbDevice_->setObjectName(QStringLiteral("cbDevice"));
    // Without a list the combo holds just the current device and is disabled, and deviceChosen is
    // never connected.
    if (devices_.empty()) {
        cbDevice_->addItem(ToUi(session_.DeviceName()));
        cbDevice_->setEnabled(false);
    } else {
        for (const SaneDeviceInfo& d : devices_) cbDevice_->addItem(ToUi(d.title + " - " + d.name));
        // The index is set before the signal is connected, so showing the already open device does
        // not open it again.
        if (const int current = IndexOf(session_.DeviceName()); current >= 0) cbDevice_->setCurrentIndex(current);
        connect(cbDevice_, &QComboBox::currentIndexChanged, this, &Tfrm_Scan::deviceChosen);
    }
    top->addRow(QStringLiteral("Lapolvasó:"), cbDevice_);
    layout->addLayout(top);

    auto* group = new QGroupBox(QStringLiteral("Beállítások"), this);
    auto* groupLayout = new QVBoxLayout(group);
    optionsPanel_ = new QWidget(group);
    groupLayout->addWidget(optionsPanel_);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Beolvasás"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Mégsem"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    buildOptions();
    DialogBehaviour::Install(this);
}

void Tfrm_Scan::deviceChosen(int index) {
    // An index outside the list, such as -1 for no selection, is ignored.
    if (index < 0 || index >= static_cast<int>(devices_.size())) return;
    try {
        session_.Select(devices_[static_cast<size_t>(index)].name);
    } catch (const std::exception& e) {
        // The list goes back to the device still in use, so what the window
        // shows is what a scan will use.
        const QSignalBlocker quiet(cbDevice_);
        // The blocker keeps this reset from re-entering deviceChosen.
        cbDevice_->setCurrentIndex(IndexOf(session_.DeviceName()));
        ShowError(Utf8ToCp1250("A lapolvasó nem nyitható meg: ") + e.what() +
                      Utf8ToCp1250("\r\nA korábban választott lapolvasó marad használatban."),
                  this);
        return;
    }
    // Only a device that opened gets its options shown.
    buildOptions();
}

int Tfrm_Scan::IndexOf(const std::string& deviceName) const {
    for (size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].name == deviceName) return static_cast<int>(i);
    return -1;
}

void Tfrm_Scan::buildOptions() {
    // The panel is made anew: another device has other options.
    QWidget* parent = optionsPanel_->parentWidget();
    QLayout* parentLayout = parent->layout();
    auto* panel = new QWidget(parent);
    parentLayout->replaceWidget(optionsPanel_, panel);
    delete optionsPanel_;
    optionsPanel_ = panel;
    auto* form = new QFormLayout(panel);

    const SaneDevice* device = session_.Device();
    // Without a device the panel stays empty.
    if (!device) return;
    for (const SaneOption& o : device->Options()) {
        const QString current = ToUi(device->Value(o));
        QWidget* editor = nullptr;
        switch (o.kind) {
            case SaneOption::Kind::Choice: {
                auto* combo = new QComboBox(panel);
                for (const std::string& c : o.choices) combo->addItem(ToUi(c));
                combo->setCurrentText(current);
                editor = combo;
                break;
            }
            case SaneOption::Kind::Range: {
                if (o.fixed) {
                    auto* spin = new QDoubleSpinBox(panel);
                    spin->setRange(o.minimum, o.maximum);
                    // The current value is read from its text; text that is not a number falls
                    // back to the range's minimum.
                    spin->setValue(SaneNumberFromText(device->Value(o)).value_or(o.minimum));
                    editor = spin;
                } else {
                    auto* spin = new QSpinBox(panel);
                    spin->setRange(static_cast<int>(o.minimum), static_cast<int>(o.maximum));
                    spin->setValue(static_cast<int>(SaneNumberFromText(device->Value(o)).value_or(o.minimum)));
                    editor = spin;
                }
                break;
            }
            case SaneOption::Kind::Flag: {
                auto* check = new QCheckBox(panel);
                // Flags travel as the text "1" or "0", the same form ApplyOptions writes back.
                check->setChecked(current == QLatin1String("1"));
                editor = check;
                break;
            }
        }
        // The object name is the option's name, by which ApplyOptions finds the option again.
        editor->setObjectName(QString::fromStdString(o.name));
        form->addRow(ToUi(o.title) + QLatin1Char(':'), editor);
    }
}

void Tfrm_Scan::ApplyOptions() {
    SaneDevice* device = session_.Device();
    if (!device) return;
    // One option may switch others on or off (a colour mode, a hand
    // scanner): each is looked up again as the device stands now, and those
    // no longer offered keep the device's value.
    for (QWidget* editor : optionsPanel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const std::string name = editor->objectName().toStdString();
        if (name.empty()) continue;
        for (const SaneOption& o : device->Options()) {
            if (o.name != name) continue;
            std::string value;
            if (auto* combo = qobject_cast<QComboBox*>(editor))
                value = FromUi(combo->currentText());
            else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(editor))
                value = SaneNumberText(dspin->value());
            else if (auto* spin = qobject_cast<QSpinBox*>(editor))
                value = SaneNumberText(spin->value());
            else if (auto* check = qobject_cast<QCheckBox*>(editor))
                value.assign(1, check->isChecked() ? '1' : '0');
            // Only changed values are sent, so options the user left alone are not set again.
            if (value != device->Value(o)) device->SetValue(o, value);
            break;
        }
    }
}
