#include "flightplans/LineScan.h"
#include "removal/PercentField.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

std::int64_t SetPercentByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                                  std::string& region, bool checkRegion, NewPercentage& percentage,
                                  ScanDisplay& display) {
    using namespace flightplans;
    display.ShowCountLabels(true);
    display.SetReplaceLabel("Flightplans modified:");
    if (!checkRegion) region.clear();
    std::int64_t count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::string& block = blocks[b];
            std::size_t searchStart = 0;
            for (;;) {
                const std::size_t lineStart = FindKey(block, keys[k], searchStart);
                if (lineStart == NotFound) break;
                if (LineMatches(block, lineStart, region, true) &&
                    ReplacePercentField(block, lineStart, percentage)) {
                    ShowCount(++count, display);
                    display.Pause(StepPause);
                }
                searchStart = lineStart + 1;
            }
            display.SetProgInd(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

}  // namespace removal
