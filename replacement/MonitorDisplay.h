#pragma once

#include "replacement/ReplacementDisplay.h"

class Monitor;

// The Monitor screen as the display of a replacement run. Its pause waits on
// the program's clock and event pump, and abandons the run when the user
// asked to leave the screen meanwhile.
class MonitorDisplay final : public replacement::ReplacementDisplay {
  public:
    explicit MonitorDisplay(Monitor& screen) : screen_(screen) {}

    void ShowStatus(const std::string& text) override;
    void ShowRunLabels() override;
    void ShowCount(std::int64_t count) override;
    void ShowProgress(const std::string& percent) override;
    void Pause(double seconds) override;

  private:
    Monitor& screen_;
};
