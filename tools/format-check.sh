#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format writes it with the
# repository's .clang-format; `clang-format -i FILE` mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The clone may belong to another user than the one who checks it.
git -c safe.directory="$PWD" ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Every C++ file is formatted ($(clang-format --version))."
