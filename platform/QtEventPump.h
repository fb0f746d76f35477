#pragma once

#include "platform/EventPump.h"

namespace platform {

// Waits on the Qt event queue instead of spinning: the thread sleeps until an
// event arrives or the wait is over.
class QtEventPump final : public EventPump {
  public:
    void HandlePendingEvents(double maxWaitSeconds) override;
};

// The program's pump: the Qt one unless a test installs another.
EventPump& ProgramEventPump();
void SetProgramEventPump(EventPump* pump);  // nullptr restores the Qt pump

}  // namespace platform
