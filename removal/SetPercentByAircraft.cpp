#include <optional>
#include <unordered_map>

#include "flightplans/LineScan.h"
#include "removal/PercentPass.h"
#include "removal/RemovalScanners.h"
#include "removal/ScanSteps.h"

namespace removal {

namespace {
constexpr std::size_t LongBlock = 10 * flightplans::BlockSize;
}  // namespace

std::int64_t SetPercentByAircraft(flightplans::BlockList& blocks, std::span<const std::string> keys,
                                  std::string_view region, NewPercentage& percentage,
                                  ScanDisplay& display) {
    using flightplans::NotFound;
    display.ShowCountLabels(true);
    display.SetReplaceLabel("Flightplans modified:");
    std::int64_t count = 0;
    PercentPass::Buffers buffers;
    // A pass over a long block that changed nothing serves the next aircraft
    // too: what its walks learnt still holds. Long blocks only, the rare
    // ones with no CR for long stretches: the usual ones are read in no time.
    std::unordered_map<std::size_t, PercentPass> unchanged;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            // Aircraft after aircraft as the display goes: a drawn percentage
            // is reseeded from the clock, and the pause between two draws
            // lets the clock move on.
            std::optional<PercentPass> shortPass;
            auto kept = unchanged.find(b);
            if (kept == unchanged.end() && blocks[b].size() >= LongBlock) {
                kept = unchanged.try_emplace(b, blocks[b], region, buffers).first;
            }
            PercentPass& pass = kept != unchanged.end()
                                    ? kept->second
                                    : shortPass.emplace(blocks[b], region, buffers);
            for (std::size_t lineStart = pass.FindKey(keys[k], 0); lineStart != NotFound;
                 lineStart = pass.FindKey(keys[k], lineStart + 1)) {
                if (!pass.Matches(lineStart, true)) continue;
                if (!pass.ReplacePercentField(lineStart, percentage)) continue;
                ShowCount(++count, display);
                display.Pause(StepPause);
            }
            pass.Finish();
            if (pass.Edited() && kept != unchanged.end()) unchanged.erase(kept);
            display.SetProgInd(ProgressText(b + 1, blocks.size(), k + 1, keys.size()));
            display.Pause(StepPause);
        }
    }
    return count;
}

}  // namespace removal
