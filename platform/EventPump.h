#pragma once

#include "ProgramSeam.h"

namespace platform {

// Lets the user interface handle what is pending, waiting at most the given
// seconds for something to arrive when nothing is.
class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual void HandlePendingEvents(double maxWaitSeconds) = 0;
};

// The program's pump: the Qt one unless a test installs another.
template <>
EventPump& ProgramSeam<EventPump>::Default();
inline EventPump& ProgramEventPump() { return ProgramSeam<EventPump>::Program(); }

}  // namespace platform
