#pragma once

#include "Clock.h"
#include "EventPump.h"
#include "FakeTime.h"

namespace testing_support {

// Pauses that pass at once on a clock that moves only inside them; the
// program's own clock and pump are back once it goes.
class FakeTimeInstalled {
  public:
    FakeClock clock;
    FakePump pump{clock};

  private:
    platform::Installed<platform::Clock> clockInstalled_{clock};
    platform::Installed<platform::EventPump> pumpInstalled_{pump};
};

}  // namespace testing_support
