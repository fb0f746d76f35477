#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "BlockList.h"
#include "NewPercentage.h"
#include "RemovalDisplay.h"
#include "RemovedLines.h"

// The four scanners of a removal run. Each edits the blocks in place, block
// by block, shows its count and progress and pauses as it goes. The keys are
// aircraft keys ("AC#30,"), searched for without regard to case; the region
// test compares exactly, and an empty region passes every airport field.
namespace removal {

struct RemovalResult {
    std::int64_t count = 0;
    RemovedLines removed;  // the removed lines as they stood, in order of removal
};

// Removes, aircraft by aircraft, every line that holds the key and has an
// airport field in the region; the removed text begins at the key.
RemovalResult RemoveByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                               std::string_view region, RemovalDisplay& display);

// Removes every line, whatever its aircraft, that has an airport field in
// the region. A line that no CR ends is never removed.
RemovalResult RemoveByRegion(flightplans::BlockList& blocks, std::string_view region,
                             RemovalDisplay& display);

// Writes a new percentage into the lines of the keys that have an airport
// field in the region; returns the number of changes.
std::int64_t SetPercentByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                                  std::string_view region, NewPercentage& percentage,
                                  RemovalDisplay& display);

// The same for every line in the region, a line starting at a block's first
// character and at each "AC#". Shows no count; returns the lines changed,
// though the run saves the file whatever it returns.
std::int64_t SetPercentAllAircraft(flightplans::BlockList& blocks, std::string_view region,
                                   NewPercentage& percentage, RemovalDisplay& display);

}  // namespace removal
