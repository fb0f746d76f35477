#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RandomSource.h"
#include "ReplacementDisplay.h"

namespace replacement {

// What the screen holds when Start is pressed.
struct ReplacementRequest {
    std::vector<std::string> replacedKeys;     // aircraft keys to look for, "AC#30,"
    std::vector<std::string> replacementKeys;  // aircraft keys to write, "AC#1102,"
    bool directMode = true;    // i-th replaced by i-th; otherwise a random replacement
    bool completeMode = true;  // any airport in the region; otherwise the first one
    std::string region;        // beginning of an ICAO code; empty for the whole world
    std::string planFilePath;
};

// Reads the flight plans file, rewrites the key of every flight plan of the
// replaced aircraft that lies in the region, and saves the file when it
// changed anything. Returns the number of replacements. Throws
// flightplans::PlanError on a failure, and lets flightplans::RunAbandoned
// out of the display's pause; either way nothing more is written.
std::int64_t RunReplacement(const ReplacementRequest& request, ReplacementDisplay& display,
                            platform::RandomSource& random);

}  // namespace replacement
