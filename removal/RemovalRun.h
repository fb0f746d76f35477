#pragma once

#include <cstdint>
#include <string>

#include "RandomSource.h"
#include "RemovalDisplay.h"
#include "RemovalRequest.h"

namespace removal {

struct RemovalOutcome {
    std::int64_t count = 0;    // as shown; 1 after a percentage run over all aircraft
    std::int64_t changed = 0;  // flight plans removed or changed
    bool saved = false;
    std::string removedFile;  // the path, when removed lines were saved
};

// The run behind the removal screen's Start: reads the flight plans file,
// hands it to the one scanner that the request selects, and saves the file
// and, after a removal, the removed lines beside it. A request that
// CheckRemovalEntries refuses is refused here too, before anything is read.
// Throws PlanError on a failure (nothing more is written then) and lets
// RunAbandoned out of the display's pauses.
// region is the shared one: a run accepted with the region box not checked
// empties it at once, before its first pause, and it stays so for the rest
// of the visit. A removal by region with an empty region is refused before
// anything is read.
RemovalOutcome RunRemoval(const RemovalRequest& request, std::string& region,
                          RemovalDisplay& display, platform::RandomSource& random);

}  // namespace removal
