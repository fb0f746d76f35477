#pragma once

#include "RunDisplay.h"

namespace replacement {

// What a replacement run shows besides its status, count and progress.
class ReplacementDisplay : public virtual flightplans::RunDisplay {
  public:
    // Trades the file path for the count and progress labels, once a run
    // starts: the path's label and text hidden, then the count's label,
    // the count, the progress label and the progress shown, in that order.
    virtual void ShowRunLabels() = 0;
};

}  // namespace replacement
