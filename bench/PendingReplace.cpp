// The replacement subcommand, until its run is built.
#include <iostream>

#include "bench/BenchCommands.h"

namespace bench {

int ReplaceCommand(const BenchOptions&) {
    std::cerr << "this subcommand is not built yet\n";
    return 2;
}

}  // namespace bench
