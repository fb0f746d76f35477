/*
 * Runs a screen's job and holds back moves asked for meanwhile: Kept stores the move, Pause throws
 * to leave the body, and Go catches that and makes the move.
 */
#include "ScreenRun.h"

#include <utility>

#include "Clock.h"
#include "Dialogs.h"
#include "EventPump.h"
#include "Pause.h"
#include "PlanError.h"
#include "RunAbandoned.h"
#include "ScreenManager.h"

void ScreenRun::Go(const std::function<void()>& body, const std::function<void()>& exit) {
    if (goingOn_) return;
    // Resets the flag in its destructor, so an exception that Go does not catch still leaves the
    // screen able to start again.
    struct GoingOn {
        bool& flag;
        explicit GoingOn(bool& f) : flag(f) { flag = true; }
        ~GoingOn() { flag = false; }
    };
    {
        const GoingOn going(goingOn_);
        try {
            body();
        } catch (const flightplans::RunAbandoned&) {
            // The move asked for follows.
        } catch (const flightplans::PlanError& failure) {
            platform::Warn(failure.what(), "Run Failed");
            exit();  // kept, and made once the run has stopped
        }
    }
    // Emptied before the call, so that an old move cannot stop the next run at its first pause.
    const auto move = std::exchange(keptMove_, nullptr);
    if (move && screens::IsLoaded(screen_)) move();
}

bool ScreenRun::Kept(std::function<void()> move) {
    if (!goingOn_) return false;
    keptMove_ = std::move(move);
    return true;
}

void ScreenRun::Pause(double seconds) {
    flightplans::Pause(seconds, platform::ProgramClock(), platform::ProgramEventPump());
    if (keptMove_ || !screens::IsLoaded(screen_)) throw flightplans::RunAbandoned{};
}
