#include "flightplans/LineScan.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

RemovalResult RemoveByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                               std::string_view region, ScanDisplay& display) {
    using namespace flightplans;
    RemovalResult result;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::string& block = blocks[b];
            std::size_t searchStart = 0;
            for (;;) {
                const std::size_t lineStart = FindKey(block, keys[k], searchStart);
                if (lineStart == NotFound) break;
                const LineExtent line = LocateLine(block, lineStart);
                if (WalkAirportFields(block, line, region, true)) {
                    // What followed the removed line now begins at lineStart.
                    RemoveLine(block, lineStart, line.lineEnd, result, display);
                    searchStart = lineStart;
                } else {
                    searchStart = line.lineEnd + 1;
                }
            }
            display.SetProgInd(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return result;
}

}  // namespace removal
