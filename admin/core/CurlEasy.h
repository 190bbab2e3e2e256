#pragma once
// Owns one libcurl easy handle for the length of one transfer. The library's
// global set-up is done once, on the first handle.
#include <curl/curl.h>

class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    // Never null: the constructor throws std::runtime_error when libcurl
    // cannot make a handle.
    CURL* get() const { return handle_; }

private:
    CURL* handle_ = nullptr;
};
