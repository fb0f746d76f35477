#pragma once

#include "ReplacementDisplay.h"
#include "ScreenRunDisplay.h"

class Monitor;

// The Monitor screen as the display of a replacement run. Its pause waits on
// the program's clock and event pump, and abandons the run when the user
// asked to leave the screen meanwhile.
class MonitorDisplay final : public ScreenRunDisplay, public replacement::ReplacementDisplay {
  public:
    explicit MonitorDisplay(Monitor& screen);

    void ShowRunLabels() override;

  private:
    Monitor& screen_;
};
