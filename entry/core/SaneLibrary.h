#pragma once
// SANE loaded at run time (dlopen): the scanner support of the program. One
// instance at a time: SANE keeps its state per process. Qt-free; texts are
// program texts (Windows-1250).
#include <memory>
#include <string>
#include <vector>

#include "SaneApi.h"

class SaneDevice;

struct SaneDeviceInfo {
    std::string name;   // what SaneLibrary::Open takes, e.g. "test:0"
    std::string title;  // vendor, model and type, for the device list
};

class SaneLibrary {
public:
    static constexpr const char* DefaultLibrary = "libsane.so.1";

    // Loads the library and initialises SANE; Loaded() tells the outcome.
    explicit SaneLibrary(const std::string& libraryName = DefaultLibrary);
    ~SaneLibrary();
    SaneLibrary(const SaneLibrary&) = delete;
    SaneLibrary& operator=(const SaneLibrary&) = delete;

    bool Loaded() const { return initialised_; }
    // Why loading failed (the loader's or SANE's own text).
    const std::string& LoadError() const { return loadError_; }

    // The scanners attached to this workstation (network scanners are not
    // probed: that can take seconds). Throws std::runtime_error.
    std::vector<SaneDeviceInfo> Devices();
    // Opens a device; it must not outlive this library. Throws.
    std::unique_ptr<SaneDevice> Open(const std::string& name);

private:
    void* handle_ = nullptr;
    bool initialised_ = false;
    std::string loadError_;
    SaneApi api_;
};
