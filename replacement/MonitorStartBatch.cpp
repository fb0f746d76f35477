/*
 * Starts the replacement behind the Start button: the shared state is copied into a request, the
 * screen is wrapped as a display, and Run carries out the work, with Exit as its second action.
 */
#include "Monitor.h"
#include "MonitorDisplay.h"
#include "RandomSource.h"
#include "ReplacementRun.h"
#include "StartModule.h"

namespace {

// The counted keys of both lists, the modes, the region and the file.
replacement::ReplacementRequest RequestFromSharedState() {
    const SharedState& state = StartModule();
    // Slot 0 of each list is skipped: an AciCount of 2 takes slots 1 and 2, which Initial has
    // already made into keys.
    const auto firstKey = [](const auto& list) { return list.begin() + 1; };
    return {{firstKey(state.AciList), firstKey(state.AciList) + state.AciCount},
            {firstKey(state.AcoList), firstKey(state.AcoList) + state.AcoCount},
            state.DirectMode,
            state.CompleteMode,
            state.Region,
            state.PlanFilePath};
}

}  // namespace

void Monitor::StartBatch_Click() {
    Run.Go(
        [this] {
            MonitorDisplay display(*this);
            replacement::RunReplacement(RequestFromSharedState(), display,
                                        platform::ProgramRandom());
        },
        [this] { ExitBatch_Click(); });
}
