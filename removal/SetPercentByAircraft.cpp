#include "flightplans/LineScan.h"
#include "removal/PercentField.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

std::int64_t SetPercentByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                                  std::string_view region, NewPercentage& percentage,
                                  ScanDisplay& display) {
    using namespace flightplans;
    display.ShowCountLabels(true);
    display.SetReplaceLabel("Flightplans modified:");
    std::int64_t count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::string& block = blocks[b];
            ScanBlock(block, keys[k], region, true, [&](std::size_t lineStart) {
                if (!ReplacePercentField(block, lineStart, percentage)) return;
                ShowCount(++count, display);
                display.Pause(StepPause);
            });
            display.SetProgInd(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

}  // namespace removal
