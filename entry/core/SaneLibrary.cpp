/*
 * Loads the SANE library at run time with dlopen, resolves its entry points into the SaneApi table
 * api_ and calls sane_init. Any failure is stored in loadError_ instead of being thrown. Devices
 * and Open throw that text while the library is not initialised. Each SaneDevice that Open returns
 * keeps a reference to api_, so the library must outlive its devices. The destructor calls
 * sane_exit only after a successful init, then unloads the library.
 */
#include "SaneLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

#include "CodePage.h"
#include "SaneDevice.h"

namespace {

template <typename F>
bool Resolve(void* handle, const char* symbol, F& target) {
    // The symbol's address is cast to the member's own function pointer type; a missing symbol
    // leaves null and returns false.
    target = reinterpret_cast<F>(dlsym(handle, symbol));
    return target != nullptr;
}

}  // namespace

SaneLibrary::SaneLibrary(const std::string& libraryName) {
    // RTLD_NOW resolves the library's own symbols at load time, so a broken installation fails
    // here rather than at a later call.
    handle_ = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        loadError_ = Utf8ToCp1250(why ? why : libraryName.c_str());
        return;
    }
    // The && chain stops at the first missing entry point; initialised_ then stays false, so none
    // of the functions is ever called.
    const bool complete = Resolve(handle_, "sane_init", api_.init) && Resolve(handle_, "sane_exit", api_.exit) &&
                          Resolve(handle_, "sane_get_devices", api_.get_devices) &&
                          Resolve(handle_, "sane_open", api_.open) && Resolve(handle_, "sane_close", api_.close) &&
                          Resolve(handle_, "sane_get_option_descriptor", api_.get_option_descriptor) &&
                          Resolve(handle_, "sane_control_option", api_.control_option) &&
                          Resolve(handle_, "sane_get_parameters", api_.get_parameters) &&
                          Resolve(handle_, "sane_start", api_.start) && Resolve(handle_, "sane_read", api_.read) &&
                          Resolve(handle_, "sane_cancel", api_.cancel) &&
                          Resolve(handle_, "sane_strstatus", api_.strstatus);
    if (!complete) {
        loadError_ = libraryName + ": missing SANE entry point";
        return;
    }
    SANE_Int version = 0;
    const SANE_Status status = api_.init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        loadError_ = Utf8ToCp1250(api_.strstatus(status));
        return;
    }
    initialised_ = true;
}

SaneLibrary::~SaneLibrary() {
    if (initialised_) api_.exit();
    if (handle_) dlclose(handle_);
}

std::vector<SaneDeviceInfo> SaneLibrary::Devices() {
    if (!initialised_) throw std::runtime_error(loadError_);
    const SANE_Device** list = nullptr;
    // SANE_TRUE asks for local devices only, not those reached over the network.
    const SANE_Status status = api_.get_devices(&list, SANE_TRUE);
    if (status != SANE_STATUS_GOOD) throw std::runtime_error(Utf8ToCp1250(api_.strstatus(status)));
    std::vector<SaneDeviceInfo> devices;
    for (; list && *list; ++list) {
        const SANE_Device& d = **list;
        // The title reads "vendor model (type)", with the type part left out when it is empty.
        std::string title = std::string(d.vendor ? d.vendor : "") + " " + (d.model ? d.model : "");
        if (d.type && *d.type) title += std::string(" (") + d.type + ")";
        devices.push_back({Utf8ToCp1250(d.name ? d.name : ""), Utf8ToCp1250(title)});
    }
    return devices;
}

std::unique_ptr<SaneDevice> SaneLibrary::Open(const std::string& name) {
    if (!initialised_) throw std::runtime_error(loadError_);
    SANE_Handle device = nullptr;
    const SANE_Status status = api_.open(Cp1250ToUtf8(name).c_str(), &device);
    if (status != SANE_STATUS_GOOD) throw std::runtime_error(name + ": " + Utf8ToCp1250(api_.strstatus(status)));
    return std::make_unique<SaneDevice>(api_, device);
}
