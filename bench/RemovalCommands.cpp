// The removal and percentage runs end to end with the pauses off: read,
// scan, save the file in place and the removed lines beside it.
#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "BenchCommands.h"
#include "FileMegabytes.h"
#include "RandomSource.h"
#include "RemovalChecks.h"
#include "RemovalRun.h"
#include "ScreenEntries.h"
#include "SilentDisplay.h"

namespace bench {

namespace {

using removal::RemovalAction;
using removal::RemovalRequest;

// Turns the parsed options into a checked request: byAircraft tells whether aircraft keys limit
// the run, removing whether lines are taken out or their percentage changed. A missing option or a
// refused entry throws std::invalid_argument, which main reports with status 1.
RemovalRequest RequestFor(const BenchOptions& options, bool byAircraft, bool removing) {
    RemovalRequest request;
    request.planFilePath = options.Value("file");
    // The region is checked only when it is typed and --no-region is absent: "--region LP
    // --no-region" gives false here, though Timed still hands LP to the run.
    request.checkRegion = !options.ValueOr("region", "").empty() && !options.Has("no-region");
    request.checkAircraft = byAircraft;
    if (byAircraft) request.keys = AircraftKeys(options.Value("aci"));
    if (removing) {
        request.action = RemovalAction::Remove;
    } else if (options.values.count("fix") != 0) {
        request.action = RemovalAction::Fix;
        request.proba = options.Value("fix");
    } else {
        request.action = RemovalAction::Percent;
        request.proba = options.Value("around");
    }
    // Checked before RunRemoval is called, so a refused entry stops the command before the run
    // begins.
    if (const auto refused = removal::CheckRemovalEntries(request)) {
        throw std::invalid_argument(refused->title + ": " + refused->prompt);
    }
    return request;
}

int Timed(const BenchOptions& options, bool byAircraft, bool removing) {
    const RemovalRequest request = RequestFor(options, byAircraft, removing);
    // The bytes read and scanned: the file as it was before the run.
    const double megabytes = FileMegabytes(request.planFilePath);
    std::string region = UpperCased(options.ValueOr("region", ""));
    SilentDisplay display;
    // The clock starts once the options are checked and the file is measured, so RunRemoval alone
    // is timed: 200 MB in 0.5 s prints 400 MB/s.
    const auto start = std::chrono::steady_clock::now();
    const removal::RemovalOutcome outcome =
        removal::RunRemoval(request, region, display, platform::ProgramRandom());
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << "count: " << outcome.count << "\n"
              << (removing ? "removed: " : "changed: ") << outcome.changed << "\n";
    if (!outcome.removedFile.empty())
        std::cout << "removed lines in: " << outcome.removedFile << "\n";
    std::cout << "MB/s: " << megabytes / seconds.count() << " (" << megabytes << " MB in "
              << seconds.count() << " s, read + scan + save)\n";
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // The peak is that of the whole process since it started, not of the run alone; Linux gives it
    // in units of 1024 bytes.
    const double peak = static_cast<double>(usage.ru_maxrss) / 1024;
    std::cout << "peak memory: " << peak << " MB (" << peak / megabytes << " times the file)\n";
    return 0;
}

}  // namespace

// The flags are byAircraft, then removing; swapped, remove-region would run as percent-aircraft.
int RemoveAircraftCommand(const BenchOptions& options) { return Timed(options, true, true); }
int RemoveRegionCommand(const BenchOptions& options) { return Timed(options, false, true); }
int PercentAircraftCommand(const BenchOptions& options) { return Timed(options, true, false); }
int PercentAllCommand(const BenchOptions& options) { return Timed(options, false, false); }

}  // namespace bench
