#include "ReplacementRun.h"

#include <cmath>
#include <new>
#include <optional>

#include "KeyReplacer.h"
#include "LineEndCheck.h"
#include "LineWalks.h"
#include "OnePassReplacer.h"
#include "PlanError.h"
#include "PlanFileReader.h"
#include "PlanFileWriter.h"
#include "ReplacementBlocks.h"
#include "RunSteps.h"

namespace replacement {

namespace {

using flightplans::StepPause;

constexpr double StartPause = 0.1;

const std::string& DrawReplacement(const std::vector<std::string>& keys,
                                   platform::RandomSource& random) {
    const float r = random.NextUniform();
    const float count = static_cast<float>(keys.size());
    // Widened before multiplying, so nothing rounds before the floor.
    const auto index = static_cast<std::size_t>(
        std::floor(static_cast<double>(count) * static_cast<double>(r) + 1.0));
    return keys[index - 1];
}

std::int64_t Run(const ReplacementRequest& request, ReplacementDisplay& display,
                 platform::RandomSource& random) {
    random.ReseedFromClock();
    display.ShowStatus(flightplans::PreparingStatus);
    display.ShowRunLabels();
    std::int64_t count = 0;
    display.ShowCount(0);
    display.ShowProgress("0%");
    display.Pause(StartPause);

    flightplans::FileIdentity seen;
    ReplacementBlocks blocks(flightplans::ReadPlanText(request.planFilePath, &seen));
    flightplans::RequireCrLfLineEnds(blocks.Blocks(), request.planFilePath);
    display.ShowStatus("Batch Replacement in Progress");
    display.Pause(StepPause);

    // Each block takes the passes of all aircraft at once, while it is in the
    // cache, at the first aircraft's step over it: a pass reads only its own
    // block as the earlier passes left it, so the text comes out the same.
    // The count, the progress and the pauses still follow aircraft after
    // aircraft, block after block.
    const std::size_t aircraftCount = request.replacedKeys.size();
    // Where the keys cannot meet, the passes over a block are made as one.
    std::optional<OnePassReplacer> onePass;
    if (request.directMode &&
        OnePassReplacer::Applies(request.replacedKeys, request.replacementKeys, request.region)) {
        onePass.emplace(request.replacedKeys, request.replacementKeys, request.region,
                        request.completeMode);
    }
    std::vector<std::vector<std::string>> newKeys;
    std::vector<KeyReplacer> replacers;
    for (std::size_t j = 0; j < aircraftCount && !onePass; ++j) {
        newKeys.push_back(request.directMode ? std::vector<std::string>{request.replacementKeys[j]}
                                             : request.replacementKeys);
        replacers.emplace_back(request.replacedKeys[j], newKeys.back(), request.region,
                               request.completeMode);
    }
    const std::size_t blockCount = blocks.Count();
    std::vector<std::vector<std::int64_t>> madeIn(aircraftCount,
                                                  std::vector<std::int64_t>(blockCount));
    // The block in hand, as the passes so far left it, and the room the
    // next pass builds its block in; the two trade places after each edit.
    std::string work;
    std::string spare;
    flightplans::LineWalks walks(request.region);
    const auto passAllAircraft = [&](std::size_t k) {
        if (onePass) {
            const bool changed =
                onePass->Pass(blocks[k], work, [&](std::size_t j) { ++madeIn[j][k]; });
            if (changed) blocks.Changing(k);
            blocks.Settle(k, changed ? &work : nullptr);
            return;
        }
        std::string_view inHand = blocks[k];
        // The walks of a block hold while the passes leave it as it is.
        walks.SetText(inHand);
        walks.ForgetAll(0);
        bool changed = false;
        for (std::size_t j = 0; j < aircraftCount; ++j) {
            const auto chooseKey = [&]() -> const std::string& {
                return request.directMode ? newKeys[j].front()
                                          : DrawReplacement(newKeys[j], random);
            };
            if (replacers[j].Pass(
                    inHand, spare, chooseKey, [&] { ++madeIn[j][k]; }, walks)) {
                if (!changed) blocks.Changing(k);
                work.swap(spare);
                inHand = work;
                walks.SetText(inHand);
                walks.ForgetAll(0);
                changed = true;
            }
        }
        blocks.Settle(k, changed ? &work : nullptr);
    };
    for (std::size_t j = 1; j <= aircraftCount; ++j) {
        for (std::size_t k = 1; k <= blockCount; ++k) {
            if (j == 1) passAllAircraft(k - 1);
            for (std::int64_t made = 0; made < madeIn[j - 1][k - 1]; ++made) {
                ++count;
                display.ShowCount(count);
                display.Pause(StepPause);
            }
            display.ShowProgress(flightplans::ProgressText(k, blockCount, j, aircraftCount));
            display.Pause(StepPause);
        }
    }

    if (count == 0) {
        display.ShowStatus("     No Replacement Performed");
        display.Pause(StepPause);
        return count;
    }
    display.ShowStatus(flightplans::SavingStatus);
    display.Pause(StepPause);
    flightplans::StagedFile staged(request.planFilePath, blocks.Blocks(),
                                   flightplans::SaveTarget::FlightPlans, &seen);
    staged.Commit();
    display.ShowStatus(flightplans::SavedStatus);
    display.Pause(StepPause);
    return count;
}

}  // namespace

std::int64_t RunReplacement(const ReplacementRequest& request, ReplacementDisplay& display,
                            platform::RandomSource& random) {
    try {
        return Run(request, display, random);
    } catch (const std::bad_alloc&) {
        throw flightplans::PlanError("Cannot edit the flight plans file " + request.planFilePath +
                                     ": not enough memory");
    }
}

}  // namespace replacement
