/*
 * Times the replacement run on a flight plans file and prints what it cost. The options become a
 * request, a display is chosen, and RunReplacement works between two readings of the clock and of
 * the processor time. With the silent display the pauses take no time and the result is a speed;
 * with the pausing display the waits are real and are added up, so that they can be taken out of
 * the wall time afterwards.
 */
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "BenchCommands.h"
#include "Clock.h"
#include "EventPump.h"
#include "FileMegabytes.h"
#include "Pause.h"
#include "RandomSource.h"
#include "ReplacementRun.h"
#include "ScreenEntries.h"
#include "SilentDisplay.h"

namespace bench {

namespace {

// Nothing to handle outside a window system: the wait is a sleep.
class SleepingPump final : public platform::EventPump {
  public:
    void HandlePendingEvents(double maxWaitSeconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(maxWaitSeconds));
    }
};

// Waits as the screen does, and keeps the time spent waiting.
class PausingDisplay final : public SilentDisplay {
  public:
    // The clock is read around the wait itself, so a sleep that lasts longer than asked counts as
    // pause, not as work.
    void Pause(double seconds) override {
        const auto start = std::chrono::steady_clock::now();
        // The namespace is needed: a plain Pause here would name this member.
        flightplans::Pause(seconds, platform::ProgramClock(), pump_);
        paused += std::chrono::steady_clock::now() - start;
    }
    std::chrono::duration<double> paused{0};

  private:
    SleepingPump pump_;
};

// User and system time together, over all threads, so it can exceed the wall time.
double ProcessorSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

// The replacement run on the file in place; with --real-pause it waits as
// on the screen and tells where the time went.
int ReplaceCommand(const BenchOptions& options) {
    replacement::ReplacementRequest request;
    request.replacedKeys = AircraftKeys(options.Value("aci"));
    request.replacementKeys = AircraftKeys(options.Value("aco"));
    request.directMode = !options.Has("random");
    request.completeMode = !options.Has("partial");
    request.region = UpperCased(options.ValueOr("region", ""));
    request.planFilePath = options.Value("file");
    if (request.directMode) {
        // Direct mode pairs the lists by position, so the longer one is cut: 30,31,32 against
        // 1102,1103 leaves two pairs and drops 32. Random mode keeps both lists whole.
        const auto pairs = std::min(request.replacedKeys.size(), request.replacementKeys.size());
        request.replacedKeys.resize(pairs);
        request.replacementKeys.resize(pairs);
    }

    // Measured first, because the run edits the file in place and may change its size.
    const double megabytes = FileMegabytes(request.planFilePath);
    SilentDisplay silent;
    PausingDisplay pausing;
    const bool realPause = options.Has("real-pause");
    replacement::ReplacementDisplay& display =
        realPause ? static_cast<replacement::ReplacementDisplay&>(pausing) : silent;
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    const auto replaced = replacement::RunReplacement(request, display, platform::ProgramRandom());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);

    std::cout << "replaced: " << replaced << "\n";
    if (realPause) {
        const double wall = elapsed.count();
        // A wall time of 10 s with 9.5 s paused leaves 0.5 s outside, printed as 5%.
        const double outside = wall - pausing.paused.count();
        const double processor = ProcessorSeconds(after) - ProcessorSeconds(before);
        std::cout << "wall: " << wall << " s\n"
                  << "outside pause: " << outside << " s (" << 100 * outside / wall << "%)\n"
                  << "processor: " << processor << " s (" << 100 * processor / wall << "%)\n";
    } else {
        std::cout << "core: " << megabytes / elapsed.count() << " MB/s\n"
                  << "seconds: " << elapsed.count() << "\n";
    }
    std::cout << "peak memory: " << after.ru_maxrss / 1024 << " MB\n";
    return 0;
}

}  // namespace bench
