#pragma once

#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventPump.h"

namespace testing_support {

// A clock that moves only when told, reading in single precision as the
// real one does.
class FakeClock final : public platform::Clock {
  public:
    explicit FakeClock(double seconds = 36000.0) : seconds_(seconds) {}
    float SecondsSinceMidnight() override {
        ++readings;
        return static_cast<float>(seconds_);
    }
    void Advance(double seconds) {
        seconds_ += seconds;
        if (seconds_ >= 86400.0) seconds_ -= 86400.0;
    }
    double Now() const { return seconds_; }
    int readings = 0;

  private:
    double seconds_;
};

// A pump that waits out its whole allowance on the fake clock, running the
// queued handlers first as pending events.
class FakePump final : public platform::EventPump {
  public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void HandlePendingEvents(double maxWaitSeconds) override {
        ++calls;
        waits.push_back(maxWaitSeconds);
        auto handlers = std::move(pending);
        pending.clear();
        for (auto& handler : handlers) handler();
        clock_.Advance(maxWaitSeconds);
    }
    std::vector<std::function<void()>> pending;
    std::vector<double> waits;
    int calls = 0;

  private:
    FakeClock& clock_;
};

}  // namespace testing_support
