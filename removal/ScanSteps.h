#pragma once

#include "RemovalDisplay.h"
#include "RunSteps.h"

// Steps the scanners share.
namespace removal {

using flightplans::ProgressText;
using flightplans::StepPause;

}  // namespace removal
