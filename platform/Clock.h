#pragma once

#include "ProgramSeam.h"

namespace platform {

// The time of day in seconds since midnight, fractions included, as the
// single-precision reading the pause and the random seed work with.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual float SecondsSinceMidnight() = 0;
};

// Local wall-clock time of day.
class SystemClock final : public Clock {
  public:
    float SecondsSinceMidnight() override;
};

// The program's clock: the system clock unless a test installs another.
template <>
Clock& ProgramSeam<Clock>::Default();
inline Clock& ProgramClock() { return ProgramSeam<Clock>::Program(); }

}  // namespace platform
