#pragma once

#include <cstdint>
#include <string>

namespace flightplans {

// What every run shows while it works: the screen is one display, a test or
// the benchmark another. Each run adds the labels of its own screen in an
// extension; those derive virtually, so that one display can serve both runs.
class RunDisplay {
  public:
    virtual ~RunDisplay() = default;

    // The status line.
    virtual void ShowStatus(const std::string& text) = 0;
    // The count of changed flight plans, in decimal digits, no blank.
    virtual void ShowCount(std::int64_t count) = 0;
    virtual void ShowProgress(const std::string& percent) = 0;
    // Waits the given seconds while the user interface handles what is
    // pending. Throws RunAbandoned when the user left the screen meanwhile;
    // the run then stops and touches the display no more.
    virtual void Pause(double seconds) = 0;
};

}  // namespace flightplans
