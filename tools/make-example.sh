#!/usr/bin/env bash
# Makes examples/plans.txt, the sample flight plans file, from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target fpbatch-bench >/dev/null
./build/bench/fpbatch-bench gen --bytes 450000 --seed 2026 --out examples/plans.txt
