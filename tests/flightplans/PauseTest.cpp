/*
 * Checks that Pause ends by the clock's readings while events go on being handled. Fake clocks and
 * pumps stand in for real time: a pump call moves the clock, and the tests count readings and
 * calls or look at the time reached. The cases cover single-precision rounding, midnight and
 * handlers that outlast the pause.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeTime.h"
#include "Pause.h"

namespace testing_support {
namespace {

using flightplans::Pause;

// A pump whose events take the given time each, like a real queue that
// wakes early.
class SteppingPump final : public platform::EventPump {
  public:
    // The wait that Pause asks for is ignored; each call advances the clock by step, so a pause
    // takes several calls.
    SteppingPump(FakeClock& clock, double step) : clock_(clock), step_(step) {}
    void HandlePendingEvents(double) override {
        ++calls;
        if (onCall) onCall();
        clock_.Advance(step_);
    }
    std::function<void()> onCall;
    int calls = 0;

  private:
    FakeClock& clock_;
    double step_;
};

TEST(PauseTest, ZeroOrLessEndsAfterOneFurtherReadingWithoutEvents) {
    for (const double seconds : {0.0, -1.0}) {
        FakeClock clock;
        FakePump pump(clock);
        Pause(seconds, clock, pump);
        // One reading sets the start, the second finds the time already reached.
        EXPECT_EQ(clock.readings, 2);
        EXPECT_EQ(pump.calls, 0);
    }
}

TEST(PauseTest, WaitsOnTheQueueForTheTimeLeft) {
    FakeClock clock(1000.0);
    FakePump pump(clock);
    Pause(0.5, clock, pump);
    ASSERT_FALSE(pump.waits.empty());
    EXPECT_DOUBLE_EQ(pump.waits.front(), 0.5);
    EXPECT_GE(clock.Now(), 1000.5);
}

TEST(PauseTest, CoarseReadingsAfterEighteenTwelveNeedTwoSteps) {
    // Past 65,536 s a single-precision reading moves in steps of 1/128 s.
    const double start = 70000.0;
    FakeClock clock(start);
    SteppingPump pump(clock, 0.001);
    Pause(0.01, clock, pump);
    // One step of 1/128 s is 0.0078 s, short of 0.01; two make 0.0156 s.
    EXPECT_EQ(clock.SecondsSinceMidnight(), static_cast<float>(start + 2.0 / 128));
    EXPECT_GE(clock.Now() - start, 0.0117);  // rounds to the second step from here on
}

TEST(PauseTest, RunsAcrossMidnight) {
    FakeClock clock(86399.0);  // 23:59:59
    SteppingPump pump(clock, 0.25);
    Pause(2.01, clock, pump);
    // The target is 86399 + 2.01 - 86400 = 1.01 s after midnight. Steps of 0.25 s reach 1.0, which
    // is too early, then 1.25.
    EXPECT_GE(clock.Now(), 1.01);
    EXPECT_LT(clock.Now(), 1.3);
}

TEST(PauseTest, AReadingOfTwentyFourHoursCountsAsMidnight) {
    FakeClock clock(86399.999);  // rounds to 86400 in single precision
    SteppingPump pump(clock, 0.003);
    Pause(0.01, clock, pump);
    EXPECT_GE(clock.Now(), 0.0);
    EXPECT_LT(clock.Now(), 0.05);
}

TEST(PauseTest, AClickHandledDuringThePauseDoesNotEndIt) {
    FakeClock clock(5000.0);
    SteppingPump pump(clock, 0.01);
    int clicks = 0;
    pump.onCall = [&] { ++clicks; };
    Pause(0.05, clock, pump);
    EXPECT_GE(clicks, 5);
    // The small allowance covers rounding in the repeated additions of 0.01.
    EXPECT_GE(clock.Now(), 5000.05 - 1e-9);
}

TEST(PauseTest, EndsAtTheFirstReadingAfterASlowHandler) {
    FakeClock clock(5000.0);
    FakePump pump(clock);
    int readingsAfterHandler = -1;
    pump.pending.push_back([&] {
        clock.Advance(3.0);  // the handler takes longer than the pause
        // Taken inside the handler, so that the check below counts only the readings made after
        // it.
        readingsAfterHandler = clock.readings;
    });
    Pause(0.01, clock, pump);
    EXPECT_EQ(pump.calls, 1);
    EXPECT_EQ(clock.readings, readingsAfterHandler + 1);
}

TEST(PauseTest, ClockAlreadyPastTheTargetAtTheSecondReading) {
    FakeClock clock(2000.0);
    class JumpingClock final : public platform::Clock {
      public:
        // The first reading gives 2001 and the second 2002, already past the target of 2001.5, so
        // the pump is not called.
        float SecondsSinceMidnight() override { return static_cast<float>(seconds += 1.0); }
        double seconds = 2000.0;
    } jumping;
    FakePump pump(clock);
    Pause(0.5, jumping, pump);
    EXPECT_EQ(pump.calls, 0);
}

}  // namespace
}  // namespace testing_support
