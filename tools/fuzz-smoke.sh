#!/usr/bin/env bash
# Builds the scanner fuzz targets with clang in their own build folder and
# runs each for a short bounded time (FUZZ_SECONDS, 20 by default). A broken
# check or a sanitizer report fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFPBATCH_FUZZ=ON -DBUILD_TESTING=OFF -DFPBATCH_WERROR=ON
cmake --build "$build" -j"$(nproc)" --target fuzz_scanners
for scanner in RemoveByAircraft RemoveByRegion SetPercentByAircraft SetPercentAllAircraft; do
  corpus="$build/corpus/$scanner"
  mkdir -p "$corpus"
  echo "== fuzz_$scanner for ${seconds}s"
  "$build/fuzz/fuzz_$scanner" -max_total_time="$seconds" -max_len=4096 -dict=fuzz/plans.dict \
    -artifact_prefix="$build/" -print_final_stats=1 "$corpus"
done
