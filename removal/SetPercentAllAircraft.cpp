#include "flightplans/LineScan.h"
#include "removal/PercentField.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

std::int64_t SetPercentAllAircraft(flightplans::BlockList& blocks, std::string_view region,
                                   NewPercentage& percentage, ScanDisplay& display) {
    using namespace flightplans;
    std::int64_t changed = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::string& block = blocks[b];
        // The block's first character starts a line whatever stands there;
        // after it only "AC#" does, wherever it stands.
        std::size_t lineStart = 0;
        while (lineStart + 1 < block.size()) {
            const LineExtent line = LocateLine(block, lineStart);
            if (!line.reachesBlockEnd && WalkAirportFields(block, line, region, true) &&
                ReplacePercentField(block, lineStart, percentage)) {
                ++changed;
            }
            const std::size_t next = FindKey(block, "AC#", lineStart + 1);
            lineStart = next == NotFound ? block.size() : next;
        }
        display.SetProgInd(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return changed;
}

}  // namespace removal
