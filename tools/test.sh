#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with
# warnings as errors and runs every test, then again under the sanitizers; the
# screen tests run on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/format-check.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DFPBATCH_WERROR=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)" --timeout 600

bash tools/sanitizer-tests.sh

# The scanners under the fuzzer, briefly, with the sanitizers on.
bash tools/fuzz-smoke.sh
