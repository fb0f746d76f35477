#include "RemovalRun.h"

#include <new>

#include "LineEndCheck.h"
#include "PlanError.h"
#include "PlanFileReader.h"
#include "PlanFileWriter.h"
#include "RemovalChecks.h"
#include "RemovalScanners.h"
#include "RemovedFile.h"
#include "ScanSteps.h"

namespace removal {

namespace {

using flightplans::BlockList;
using flightplans::PlanError;

struct ScanOutcome {
    std::int64_t count = 0;
    std::int64_t changed = 0;
    bool removal = false;
    RemovedLines removed;
};

// A run with the region box not checked selects every region and leaves the
// shared one empty for the rest of the visit. It is emptied before the first
// pause, so that a click on the box during the run finds it empty and greys
// the box. A removal by region with no region would take every line.
void TakeRegionChoice(const RemovalRequest& request, std::string& region) {
    if (request.action == RemovalAction::Remove && !request.checkAircraft && region.empty()) {
        throw PlanError("Cannot remove by region from the flight plans file " +
                        request.planFilePath + ": no region is set");
    }
    if (!request.checkRegion) region.clear();
}

ScanOutcome Dispatch(const RemovalRequest& request, BlockList& blocks, std::string_view region,
                     RemovalDisplay& display, platform::RandomSource& random) {
    ScanOutcome outcome;
    if (request.action == RemovalAction::Remove) {
        RemovalResult removal = request.checkAircraft
                                    ? RemoveByAircraft(blocks, request.keys, region, display)
                                    : RemoveByRegion(blocks, region, display);
        outcome.removal = true;
        outcome.count = outcome.changed = removal.count;
        outcome.removed = std::move(removal.removed);
        return outcome;
    }
    NewPercentage percentage = request.action == RemovalAction::Fix
                                   ? NewPercentage::Fixed(request.proba)
                                   : NewPercentage::Around(request.proba, random);
    if (request.checkAircraft) {
        outcome.count = outcome.changed =
            SetPercentByAircraft(blocks, request.keys, region, percentage, display);
    } else {
        outcome.changed = SetPercentAllAircraft(blocks, region, percentage, display);
        outcome.count = 1;  // saved whether or not a line changed
    }
    return outcome;
}

// Both new texts are on disk before either takes its place, and the removed
// lines take theirs first: a failure can leave lines in both files, never in
// neither. The flight plans file is looked at before the first rename, so a
// change by another program leaves both files as they were.
void SaveWithRemovedLines(const BlockList& blocks, const std::string& planPath,
                          const flightplans::FileIdentity& seen, const RemovedLines& removed,
                          const std::string& removedPath) {
    flightplans::StagedFile removedFile(removedPath, removed.Pieces(),
                                        flightplans::SaveTarget::RemovedFlightPlans);
    flightplans::StagedFile planFile(planPath, blocks, flightplans::SaveTarget::FlightPlans, &seen);
    planFile.RequireUnchanged();
    try {
        removedFile.Commit();
    } catch (const PlanError& error) {
        if (!removedFile.InPlace()) throw;  // neither file was touched
        // Not known to be on disk: the flight plans file keeps the lines too.
        throw PlanError(std::string(error.what()) + ". The flight plans file " + planPath +
                        " was not changed: " + removedPath +
                        " holds lines that are still in the flight plans file");
    }
    try {
        planFile.Commit();
    } catch (const PlanError& error) {
        // Saved but unconfirmed, the new plans already hold what they should.
        if (planFile.InPlace()) throw;
        throw PlanError(std::string(error.what()) + ". " + removedPath +
                        " holds lines that are still in the flight plans file");
    }
}

RemovalOutcome Run(const RemovalRequest& request, std::string& region, RemovalDisplay& display,
                   platform::RandomSource& random) {
    if (const auto refused = CheckRemovalEntries(request)) throw PlanError(refused->prompt);
    TakeRegionChoice(request, region);
    const bool removing = request.action == RemovalAction::Remove;
    display.ShowCountLabels(removing);
    display.ShowProgressLabels();
    display.ShowCount(0);
    display.ShowProgress("0%");

    display.ShowStatus(flightplans::PreparingStatus);
    display.HidePathVerify();
    display.Pause(StepPause);
    flightplans::FileIdentity seen;
    BlockList blocks = flightplans::ReadPlanFile(request.planFilePath, &seen);
    flightplans::RequireCrLfLineEnds(blocks, request.planFilePath);
    display.ShowStatus(removing ? "Batch Removal in Progress" : "Batch Modification in Progress");
    display.Pause(StepPause);

    RemovalOutcome outcome;
    const ScanOutcome scan = Dispatch(request, blocks, region, display, random);
    outcome.count = scan.count;
    outcome.changed = scan.changed;
    if (scan.count == 0) {
        display.ShowStatus("     No Flightplans Affected");
        display.Pause(StepPause);
        return outcome;
    }

    display.ShowStatus(flightplans::SavingStatus);
    display.Pause(2.01);
    if (scan.removal) {
        outcome.removedFile = RemovedFilePath(request.planFilePath);
        SaveWithRemovedLines(blocks, request.planFilePath, seen, scan.removed, outcome.removedFile);
        display.ShowPathVerifyR("Removed flightplans saved as: " + outcome.removedFile);
        display.Pause(StepPause);
    } else {
        flightplans::WritePlanFile(blocks, request.planFilePath, &seen);
    }
    outcome.saved = true;
    display.ShowPathVerify("Flightplans file saved as: " + request.planFilePath);
    display.ShowStatus(flightplans::SavedStatus);
    display.Pause(StepPause);
    return outcome;
}

}  // namespace

// Turns a lack of memory at any stage of the run into a PlanError that names the file; PlanError
// and RunAbandoned pass through unchanged.
RemovalOutcome RunRemoval(const RemovalRequest& request, std::string& region,
                          RemovalDisplay& display, platform::RandomSource& random) {
    try {
        return Run(request, region, display, random);
    } catch (const std::bad_alloc&) {
        throw PlanError("Cannot edit the flight plans file " + request.planFilePath +
                        ": not enough memory");
    }
}

}  // namespace removal
