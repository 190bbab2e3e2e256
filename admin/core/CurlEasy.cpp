/*
 * Owns one libcurl easy handle. The constructor runs curl_global_init once per process through
 * call_once, then makes the handle or throws; the destructor frees it.
 */
#include "CurlEasy.h"

#include <mutex>
#include <stdexcept>

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
    });
}

}  // namespace

CurlEasy::CurlEasy() {
    InitCurlOnce();
    handle_ = curl_easy_init();
    if (!handle_) throw std::runtime_error("curl_easy_init failed");
}

CurlEasy::~CurlEasy() { curl_easy_cleanup(handle_); }
