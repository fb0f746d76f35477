#pragma once

#include <cstddef>
#include <string>

#include "flightplans/RunSteps.h"
#include "removal/RemovalDisplay.h"
#include "removal/RemovalScanners.h"

// Steps the scanners share.
namespace removal {

using flightplans::ProgressText;
using flightplans::StepPause;

// Cuts the text from lineStart through lineEnd (or the block's end) out of
// the block into the removed text, counts it, shows the count and pauses.
void RemoveLine(std::string& block, std::size_t lineStart, std::size_t lineEnd,
                RemovalResult& result, ScanDisplay& display);

// Shows the new count of changed flight plans.
void ShowCount(std::int64_t count, ScanDisplay& display);

}  // namespace removal
