#include <utility>

#include "app/ScreenManager.h"
#include "app/StartModule.h"
#include "flightplans/PlanError.h"
#include "flightplans/RunAbandoned.h"
#include "platform/QtDialogs.h"
#include "platform/RandomSource.h"
#include "replacement/Monitor.h"
#include "replacement/MonitorDisplay.h"
#include "replacement/ReplacementRun.h"

namespace {

// The counted keys of both lists, the modes, the region and the file.
replacement::ReplacementRequest RequestFromSharedState() {
    const SharedState& state = StartModule();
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
    if (runGoingOn_) return;  // Start or Enter while the run pauses
    runGoingOn_ = true;
    MonitorDisplay display(*this);
    try {
        replacement::RunReplacement(RequestFromSharedState(), display, platform::ProgramRandom());
    } catch (const flightplans::PlanError& failure) {
        // Told while the screen still stands, then the program ends.
        platform::Warn(failure.what(), "Run Failed");
        leaveDuringRun_ = &Monitor::ExitBatch_Click;
    } catch (const flightplans::RunAbandoned&) {
        // The move clicked during the pause follows.
    }
    runGoingOn_ = false;
    const auto move = std::exchange(leaveDuringRun_, nullptr);
    if (move != nullptr && screens::IsLoaded(*this)) (this->*move)();
}

bool Monitor::KeptForRun(void (Monitor::*move)()) {
    if (!runGoingOn_) return false;
    leaveDuringRun_ = move;
    return true;
}
