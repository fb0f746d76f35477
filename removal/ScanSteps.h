#pragma once

#include "flightplans/RunSteps.h"
#include "removal/RemovalDisplay.h"

// Steps the scanners share.
namespace removal {

using flightplans::ProgressText;
using flightplans::StepPause;

}  // namespace removal
