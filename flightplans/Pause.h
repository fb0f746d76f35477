#pragma once

#include "Clock.h"
#include "EventPump.h"

namespace flightplans {

// Waits at least the given seconds on the clock of seconds since midnight,
// across midnight too, while the user interface handles what is pending.
// The clock is compared before any event is handled, and again after each
// wake: a single-precision reading can still lie below the target.
void Pause(double seconds, platform::Clock& clock, platform::EventPump& pump);

}  // namespace flightplans
