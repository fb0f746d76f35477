/*
 * Loops on the clock, handing the event pump the seconds still left between readings.
 */
#include "Pause.h"

namespace flightplans {

namespace {
constexpr double SecondsPerDay = 86400.0;
}

void Pause(double seconds, platform::Clock& clock, platform::EventPump& pump) {
    const float start = clock.SecondsSinceMidnight();
    const double target = static_cast<double>(start) + seconds;
    for (;;) {
        const float now = clock.SecondsSinceMidnight();
        double reading = now;
        // From 86399 with 2 seconds to wait, a reading of 1 becomes 86401 and meets the target.
        if (now < start) reading += SecondsPerDay;  // the clock passed midnight
        if (reading >= target) return;
        pump.HandlePendingEvents(target - reading);
    }
}

}  // namespace flightplans
