#!/usr/bin/env bash
# Builds the named programs in the Release tree build/app, the tree that the run and screenshot
# scripts start them from.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZORVANE_BUILD_TESTS=OFF -DZORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build/app -j"$(nproc)" --target "$@"
