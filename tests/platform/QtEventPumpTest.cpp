/*
 * Checks that the event pump runs pending Qt events, waits up to the given number of seconds for
 * more, and sleeps rather than spins meanwhile. The tests use real timers and clocks, so their
 * bounds leave slack for a loaded machine.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <thread>

#include "QtEventPump.h"

namespace testing_support {
namespace {

using platform::QtEventPump;

// std::clock counts processor time, which hardly moves while the process sleeps.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

TEST(QtEventPumpTest, HandlesWhatIsPending) {
    int handled = 0;
    QTimer::singleShot(0, [&] { ++handled; });
    QtEventPump pump;
    pump.HandlePendingEvents(0.0);
    EXPECT_EQ(handled, 1);
}

TEST(QtEventPumpTest, AnEventArrivingDuringTheWaitIsHandled) {
    int handled = 0;
    QTimer::singleShot(20, [&] { ++handled; });
    QtEventPump pump;
    // Up to 50 waits of 10 ms give the 20 ms timer about half a second to fire.
    for (int i = 0; i < 50 && handled == 0; ++i) pump.HandlePendingEvents(0.01);
    EXPECT_EQ(handled, 1);
}

TEST(QtEventPumpTest, AHandlerRunHereUsesUpItsPartOfTheWait) {
    // Waiting the whole allowance again after a slow handler would make the
    // pause around it longer by the handler's time.
    QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    QtEventPump pump;
    const auto start = std::chrono::steady_clock::now();
    pump.HandlePendingEvents(0.5);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The handler takes 0.4 s of the 0.5 s allowance. A full wait after it would end near 0.9 s,
    // beyond the upper bound.
    EXPECT_GE(wall, 0.4);
    EXPECT_LT(wall, 0.75);
}

TEST(QtEventPumpTest, WaitsWithoutKeepingTheProcessorBusy) {
    QtEventPump pump;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessorSeconds();
    for (int i = 0; i < 20; ++i) pump.HandlePendingEvents(0.01);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wall, 0.15);  // it really waited
    EXPECT_LT(ProcessorSeconds() - cpuStart, wall / 2);
}

}  // namespace
}  // namespace testing_support

int main(int argc, char** argv) {
    // Timers and event handling need an application object before any test runs.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
