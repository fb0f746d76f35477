#include <optional>
#include <unordered_map>
#include <vector>

#include "LineScan.h"
#include "PercentPass.h"
#include "RemovalScanners.h"
#include "ScanSteps.h"

namespace removal {

namespace {

using flightplans::BlockList;
using flightplans::NotFound;

constexpr std::size_t LongBlock = 10 * flightplans::BlockSize;

// One aircraft's pass over the block; changed() is told of each line changed.
template <typename Changed>
void ChangeKeyLines(PercentPass& pass, std::string_view key, NewPercentage& percentage,
                    Changed&& changed) {
    for (std::size_t lineStart = pass.FindKey(key, 0); lineStart != NotFound;
         lineStart = pass.FindKey(key, lineStart + 1)) {
        if (pass.Matches(lineStart, true) && pass.ReplacePercentField(lineStart, percentage)) {
            changed();
        }
    }
}

// A fixed percentage: each block takes the passes of all aircraft at once,
// while it is in the cache, at the first aircraft's step over it. A pass
// reads only its own block as the earlier passes left it, so the text comes
// out the same; the count, the progress and the pauses still follow
// aircraft after aircraft, block after block. A pass over a long block that
// changed nothing serves the next aircraft too: what its walks learnt still
// holds (long blocks only, the rare ones with no CR for long stretches: the
// usual ones are read in no time).
std::int64_t FixAllAircraftAtOnce(BlockList& blocks, std::span<const std::string> keys,
                                  std::string_view region, NewPercentage& percentage,
                                  RemovalDisplay& display) {
    std::vector<std::vector<std::int64_t>> changedIn(keys.size(),
                                                     std::vector<std::int64_t>(blocks.size()));
    PercentPass::Buffers buffers;
    const auto passAllAircraft = [&](std::size_t b) {
        const bool reused = blocks[b].size() >= LongBlock;
        std::optional<PercentPass> pass;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (pass && pass->Edited()) pass->Finish();
            if (!pass || pass->Edited() || !reused) pass.emplace(blocks[b], region, buffers);
            ChangeKeyLines(*pass, keys[k], percentage, [&] { ++changedIn[k][b]; });
        }
        if (pass) pass->Finish();
    };
    std::int64_t count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (k == 0) passAllAircraft(b);
            for (std::int64_t made = 0; made < changedIn[k][b]; ++made) {
                display.ShowCount(++count);
                display.Pause(StepPause);
            }
            display.ShowProgress(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

// Drawn percentages go aircraft after aircraft as the display goes: a draw
// is reseeded from the clock, and the pause between two draws lets the clock
// move on. A pass over a long block that changed nothing serves the next
// aircraft too, as above.
std::int64_t DrawAircraftAfterAircraft(BlockList& blocks, std::span<const std::string> keys,
                                       std::string_view region, NewPercentage& percentage,
                                       RemovalDisplay& display) {
    std::int64_t count = 0;
    PercentPass::Buffers buffers;
    std::unordered_map<std::size_t, PercentPass> unchanged;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            std::optional<PercentPass> shortPass;
            auto kept = unchanged.find(b);
            if (kept == unchanged.end() && blocks[b].size() >= LongBlock) {
                kept = unchanged.try_emplace(b, blocks[b], region, buffers).first;
            }
            PercentPass& pass = kept != unchanged.end()
                                    ? kept->second
                                    : shortPass.emplace(blocks[b], region, buffers);
            ChangeKeyLines(pass, keys[k], percentage, [&] {
                display.ShowCount(++count);
                display.Pause(StepPause);
            });
            pass.Finish();
            if (pass.Edited() && kept != unchanged.end()) unchanged.erase(kept);
            display.ShowProgress(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

}  // namespace

std::int64_t SetPercentByAircraft(BlockList& blocks, std::span<const std::string> keys,
                                  std::string_view region, NewPercentage& percentage,
                                  RemovalDisplay& display) {
    display.ShowCountLabels(true);
    display.ShowReplaceLabel("Flightplans modified:");
    return percentage.Draws() ? DrawAircraftAfterAircraft(blocks, keys, region, percentage, display)
                              : FixAllAircraftAtOnce(blocks, keys, region, percentage, display);
}

}  // namespace removal
