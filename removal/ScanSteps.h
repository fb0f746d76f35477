#pragma once

#include <cstddef>
#include <string>

#include "removal/RemovalDisplay.h"
#include "removal/RemovalScanners.h"

// Steps the scanners share.
namespace removal {

inline constexpr double StepPause = 0.01;

// "N%" after block `block` (1-based) of pass `pass` (1-based) out of
// `passes`, rounded down from the exact value: one rise to 100 over all
// passes together.
std::string ProgressText(std::size_t block, std::size_t blocks, std::size_t pass,
                         std::size_t passes);

// Cuts the text from lineStart through lineEnd (or the block's end) out of
// the block into the removed text, counts it, shows the count and pauses.
void RemoveLine(std::string& block, std::size_t lineStart, std::size_t lineEnd,
                RemovalResult& result, ScanDisplay& display);

// Shows the new count of changed flight plans.
void ShowCount(std::int64_t count, ScanDisplay& display);

}  // namespace removal
