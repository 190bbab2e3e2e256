/*
 * Gives the workstation's local date and time, unless a moment was fixed through SetFixed; Reset
 * returns to the real clock. The fixed moment lives in a function-local static, so it is set
 * before first use.
 */
#include "Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

std::optional<TDateTime>& Fixed() {
    static std::optional<TDateTime> fixed;
    return fixed;
}

}  // namespace

TDateTime Clock::Now() {
    if (Fixed()) return *Fixed();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ms));
}

TDateTime Clock::Today() { return std::floor(Now()); }

void Clock::SetFixed(TDateTime moment) { Fixed() = moment; }

void Clock::Reset() { Fixed().reset(); }
