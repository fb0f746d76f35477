#pragma once

#include "BenchOptions.h"

namespace bench {

// Each subcommand returns the process exit status.
int GenCommand(const BenchOptions& options);
int ReplaceCommand(const BenchOptions& options);
int RemoveAircraftCommand(const BenchOptions& options);
int RemoveRegionCommand(const BenchOptions& options);
int PercentAircraftCommand(const BenchOptions& options);
int PercentAllCommand(const BenchOptions& options);

}  // namespace bench
