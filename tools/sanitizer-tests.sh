#!/usr/bin/env bash
# Builds everything once more with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own build folder and runs every test there; a report ends the program
# that met it, and so fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFPBATCH_WERROR=ON -DFPBATCH_SANITIZE=ON
cmake --build "$build" -j"$(nproc)"
# Qt is not instrumented, but its memory comes from the sanitizer's allocator:
# the screen tests end with nothing leaked, so leaks stay reported, Qt's too.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
