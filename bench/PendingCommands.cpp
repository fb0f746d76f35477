// Subcommands whose runs are still being built.
#include <iostream>

#include "bench/BenchCommands.h"

namespace bench {

namespace {
// The callers leave their options unread, so a missing option raises no exception here; whatever
// was passed, the outcome is this message and exit status 2.
int NotYet() {
    std::cerr << "this subcommand is not built yet\n";
    return 2;
}
}  // namespace

int ReplaceCommand(const BenchOptions&) { return NotYet(); }
int RemoveAircraftCommand(const BenchOptions&) { return NotYet(); }
int RemoveRegionCommand(const BenchOptions&) { return NotYet(); }
int PercentAircraftCommand(const BenchOptions&) { return NotYet(); }
int PercentAllCommand(const BenchOptions&) { return NotYet(); }

}  // namespace bench
