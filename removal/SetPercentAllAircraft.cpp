/*
 * Goes through the blocks in order, giving each its own pass over shared buffers, and counts a
 * line only when it matches and its percentage field was replaced. Each pass is finished before
 * its block's progress is shown.
 */
#include "LineScan.h"
#include "PercentPass.h"
#include "RemovalScanners.h"
#include "ScanSteps.h"

namespace removal {

std::int64_t SetPercentAllAircraft(flightplans::BlockList& blocks, std::string_view region,
                                   NewPercentage& percentage, RemovalDisplay& display) {
    using flightplans::NotFound;
    std::int64_t changed = 0;
    PercentPass::Buffers buffers;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        PercentPass pass(blocks[b], region, buffers);
        // The block's first character starts a line whatever stands there;
        // after it only "AC#" does, wherever it stands.
        std::size_t lineStart = 0;
        // Adding to lineStart, not subtracting from Size(), keeps an empty block from wrapping
        // around.
        while (lineStart + 1 < pass.Size()) {
            if (pass.Matches(lineStart, false) && pass.ReplacePercentField(lineStart, percentage)) {
                ++changed;
            }
            // Searching from one past lineStart moves the scan forward even when nothing was
            // replaced.
            const std::size_t next = pass.FindKey("AC#", lineStart + 1);
            lineStart = next == NotFound ? pass.Size() : next;
        }
        pass.Finish();
        display.ShowProgress(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return changed;
}

}  // namespace removal
