#include <vector>

#include "ExactSize.h"
#include "LineCuts.h"
#include "RemovalScanners.h"
#include "ScanSteps.h"

namespace removal {

RemovalResult RemoveByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                               std::string_view region, RemovalDisplay& display) {
    RemovalResult result;
    // Each block takes the passes of all aircraft at once, while it is in the
    // cache, at the first aircraft's step over it: a pass reads only its own
    // block as the earlier passes left it, so the text comes out the same.
    // The removed lines, the count, the progress and the pauses still follow
    // aircraft after aircraft, block after block.
    std::vector<std::vector<std::int64_t>> cutsIn(keys.size(),
                                                  std::vector<std::int64_t>(blocks.size()));
    std::vector<std::vector<std::string>> removedBy(keys.size());
    std::string work;
    std::string kept;
    std::string removed;
    const auto passAllAircraft = [&](std::size_t b) {
        std::string_view block = blocks[b];
        for (std::size_t k = 0; k < keys.size(); ++k) {
            cutsIn[k][b] = CutKeyLines(block, keys[k], region, kept, removed);
            if (cutsIn[k][b] == 0) continue;
            StoreAtExactSize(removedBy[k].emplace_back(), removed);
            work.swap(kept);
            block = work;
        }
        // Stored at its exact size: the blocks are all the run keeps.
        if (block.data() != blocks[b].data()) StoreAtExactSize(blocks[b], work);
    };
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (k == 0) passAllAircraft(b);
            for (std::int64_t cut = 0; cut < cutsIn[k][b]; ++cut) {
                display.ShowCount(++result.count);
                display.Pause(StepPause);
            }
            display.ShowProgress(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
        for (auto& piece : removedBy[k]) result.removed.Append(std::move(piece));
    }
    return result;
}

}  // namespace removal
