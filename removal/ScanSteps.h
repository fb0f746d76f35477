#pragma once

#include <cstdint>

#include "flightplans/RunSteps.h"
#include "removal/RemovalDisplay.h"

// Steps the scanners share.
namespace removal {

using flightplans::ProgressText;
using flightplans::StepPause;

// Shows the new count of changed flight plans.
void ShowCount(std::int64_t count, ScanDisplay& display);

}  // namespace removal
