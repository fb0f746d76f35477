#pragma once

#include "platform/Clock.h"
#include "platform/QtEventPump.h"
#include "tests/support/FakeTime.h"

namespace testing_support {

// Pauses that pass at once on a clock that moves only inside them; the
// program's own clock and pump are back once it goes.
class FakeTimeInstalled {
  public:
    FakeTimeInstalled() {
        platform::SetProgramClock(&clock);
        platform::SetProgramEventPump(&pump);
    }
    ~FakeTimeInstalled() {
        platform::SetProgramEventPump(nullptr);
        platform::SetProgramClock(nullptr);
    }
    FakeTimeInstalled(const FakeTimeInstalled&) = delete;
    FakeTimeInstalled& operator=(const FakeTimeInstalled&) = delete;

    FakeClock clock;
    FakePump pump{clock};
};

}  // namespace testing_support
