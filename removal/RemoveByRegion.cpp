/*
 * Walks each block line by line from its first character and cuts out the lines that match the
 * region, in a single pass over the blocks.
 */
#include "flightplans/LineScan.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

RemovalResult RemoveByRegion(flightplans::BlockList& blocks, std::string_view region,
                             ScanDisplay& display) {
    using namespace flightplans;
    RemovalResult result;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::string& block = blocks[b];
        // A line start on the block's last character is not walked.
        std::size_t lineStart = 0;
        // The 1 is added on the left because size() - 1 would wrap round to a huge number for an
        // empty block.
        while (lineStart + 1 < block.size()) {
            const LineExtent line = LocateLine(block, lineStart);
            if (line.reachesBlockEnd) break;
            if (WalkAirportFields(block, line, region, true)) {
                // lineStart stays put: once characters 0 to 39 are cut, the old character 40
                // stands at 0.
                RemoveLine(block, lineStart, line.lineEnd, result, display);
            } else {
                lineStart = line.lineEnd + 1;
            }
        }
        display.SetProgInd(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return result;
}

}  // namespace removal
