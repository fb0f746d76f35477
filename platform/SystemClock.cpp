#include <chrono>
#include <ctime>

#include "Clock.h"

namespace platform {

float SystemClock::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    // A percentage run reads the clock at every draw, many times a second:
    // the local time of the whole second is worked out once for them all.
    thread_local std::time_t knownWhole = -1;
    thread_local double knownSeconds = 0;
    if (whole != knownWhole) {
        std::tm local{};
        localtime_r(&whole, &local);
        knownSeconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
        knownWhole = whole;
    }
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    return static_cast<float>(knownSeconds + fraction);
}

template <>
Clock& ProgramSeam<Clock>::Default() {
    static SystemClock systemClock;
    return systemClock;
}

}  // namespace platform
