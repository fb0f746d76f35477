#pragma once

#include "EventPump.h"

namespace platform {

// Waits on the Qt event queue instead of spinning: the thread sleeps until an
// event arrives or the wait is over.
class QtEventPump final : public EventPump {
  public:
    void HandlePendingEvents(double maxWaitSeconds) override;
};

}  // namespace platform
