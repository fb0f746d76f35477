#pragma once

#include <functional>
#include <vector>

#include "Clock.h"
#include "EventPump.h"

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

// Runs the action once, as a pending event of the first pause in which the
// condition holds: a click that the pause lets through.
class InFirstPause {
  public:
    InFirstPause(FakePump& pump, std::function<bool()> holds, std::function<void()> action)
        : pump_(pump), holds_(std::move(holds)), action_(std::move(action)) {
        Arm();
    }
    InFirstPause(const InFirstPause&) = delete;
    InFirstPause& operator=(const InFirstPause&) = delete;

    bool fired = false;

  private:
    void Arm() {
        pump_.pending.push_back([this] {
            if (!holds_()) {
                Arm();
                return;
            }
            fired = true;
            action_();
        });
    }

    FakePump& pump_;
    std::function<bool()> holds_;
    std::function<void()> action_;
};

}  // namespace testing_support
