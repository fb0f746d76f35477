#include "replacement/ReplacementRun.h"

#include <cmath>
#include <new>

#include "flightplans/PlanError.h"
#include "flightplans/PlanFileReader.h"
#include "flightplans/PlanFileWriter.h"
#include "replacement/KeyReplacer.h"

namespace replacement {

namespace {

constexpr double StartPause = 0.1;
constexpr double StepPause = 0.01;

// Rises over the whole run, aircraft after aircraft; 100 after the last
// block of the last aircraft. Both indices count from 1.
std::string ProgressText(std::size_t block, std::size_t blocks, std::size_t aircraft,
                         std::size_t aircraftCount) {
    const std::uint64_t done = block + (aircraft - 1) * blocks;
    return std::to_string(100 * done / (blocks * aircraftCount)) + "%";
}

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
    display.ShowStatus("   Preparing FlightPlan File");
    display.ShowRunLabels();
    std::int64_t count = 0;
    display.ShowCount("0");
    display.ShowProgress("0%");
    display.Pause(StartPause);

    flightplans::BlockList blocks = flightplans::ReadPlanFile(request.planFilePath);
    flightplans::RequireCrLfLineEnds(blocks, request.planFilePath);
    display.ShowStatus("Batch Replacement in Progress");
    display.Pause(StepPause);

    const std::size_t aircraftCount = request.replacedKeys.size();
    for (std::size_t j = 1; j <= aircraftCount; ++j) {
        const std::vector<std::string> newKeys =
            request.directMode ? std::vector<std::string>{request.replacementKeys[j - 1]}
                               : request.replacementKeys;
        KeyReplacer replacer(request.replacedKeys[j - 1], newKeys, request.region,
                             request.completeMode);
        const auto chooseKey = [&]() -> const std::string& {
            return request.directMode ? newKeys.front() : DrawReplacement(newKeys, random);
        };
        const auto replaced = [&] {
            ++count;
            display.ShowCount(std::to_string(count));
            display.Pause(StepPause);
        };
        for (std::size_t k = 1; k <= blocks.size(); ++k) {
            replacer.Pass(blocks[k - 1], chooseKey, replaced);
            display.ShowProgress(ProgressText(k, blocks.size(), j, aircraftCount));
            display.Pause(StepPause);
        }
    }

    if (count == 0) {
        display.ShowStatus("     No Replacement Performed");
        display.Pause(StepPause);
        return count;
    }
    display.ShowStatus("       Saving FlightPlans...");
    display.Pause(StepPause);
    flightplans::WritePlanFile(blocks, request.planFilePath);
    display.ShowStatus("           FlightPlans Saved");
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
