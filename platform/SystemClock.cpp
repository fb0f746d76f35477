/*
 * Gives the local wall-clock time of day in seconds, from the system clock unless another clock is
 * installed.
 */
#include <chrono>
#include <ctime>

#include "platform/Clock.h"

namespace platform {

float SystemClock::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The part of a second that time_t cannot hold, added back below.
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    // From 65536 seconds on, a float moves in steps of 1/128 second.
    return static_cast<float>(seconds);
}

namespace {
Clock* installedClock = nullptr;
}

Clock& ProgramClock() {
    static SystemClock systemClock;
    return installedClock != nullptr ? *installedClock : systemClock;
}

void SetProgramClock(Clock* clock) { installedClock = clock; }

}  // namespace platform
