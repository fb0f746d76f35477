#pragma once

#include <cstdint>
#include <string>

namespace replacement {

// What a replacement run shows while it works. The screen is one display;
// a test or the benchmark is another.
class ReplacementDisplay {
  public:
    virtual ~ReplacementDisplay() = default;

    // The status line.
    virtual void ShowStatus(const std::string& text) = 0;
    // Trades the file path for the count and progress labels, once a run
    // starts: the path's label and text hidden, then the count's label,
    // the count, the progress label and the progress shown, in that order.
    virtual void ShowRunLabels() = 0;
    virtual void ShowCount(std::int64_t count) = 0;  // in decimal digits, no blank
    virtual void ShowProgress(const std::string& percent) = 0;
    // Waits the given seconds while the user interface handles what is
    // pending. Throws flightplans::RunAbandoned when the user left the
    // screen meanwhile; the run then stops and touches the display no more.
    virtual void Pause(double seconds) = 0;
};

}  // namespace replacement
