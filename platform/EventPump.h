#pragma once

namespace platform {

// Lets the user interface handle what is pending, waiting at most the given
// seconds for something to arrive when nothing is.
class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual void HandlePendingEvents(double maxWaitSeconds) = 0;
};

}  // namespace platform
