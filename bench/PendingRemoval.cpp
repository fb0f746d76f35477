// The removal and percentage subcommands, until their runs are built.
#include <iostream>

#include "bench/BenchCommands.h"

namespace bench {

namespace {
int NotYet() {
    std::cerr << "this subcommand is not built yet\n";
    return 2;
}
}  // namespace

int RemoveAircraftCommand(const BenchOptions&) { return NotYet(); }
int RemoveRegionCommand(const BenchOptions&) { return NotYet(); }
int PercentAircraftCommand(const BenchOptions&) { return NotYet(); }
int PercentAllCommand(const BenchOptions&) { return NotYet(); }

}  // namespace bench
