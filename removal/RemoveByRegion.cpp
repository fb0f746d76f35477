/*
 * Cuts a region's lines out of the blocks in memory, one block at a time. Each cut block and its
 * removed text are stored before that block's counts are shown, and the removed pieces are
 * appended in block order.
 */
#include "ExactSize.h"
#include "LineCuts.h"
#include "RemovalScanners.h"
#include "ScanSteps.h"

namespace removal {

RemovalResult RemoveByRegion(flightplans::BlockList& blocks, std::string_view region,
                             RemovalDisplay& display) {
    RemovalResult result;
    std::string kept;
    std::string removed;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::int64_t cuts = CutRegionLines(blocks[b], region, kept, removed);
        if (cuts != 0) {
            // Stored at their exact size: the blocks and the removed lines are
            // all the run keeps.
            StoreAtExactSize(blocks[b], kept);
            std::string piece;
            StoreAtExactSize(piece, removed);
            result.removed.Append(std::move(piece));
        }
        // The cuts are already made here, so the count only catches up: 3 cuts after a count of 5
        // show 6, 7 and 8.
        for (std::int64_t cut = 0; cut < cuts; ++cut) {
            display.ShowCount(++result.count);
            display.Pause(StepPause);
        }
        display.ShowProgress(ProgressText(b + 1, blocks.size(), 1, 1));
        display.Pause(StepPause);
    }
    return result;
}

}  // namespace removal
