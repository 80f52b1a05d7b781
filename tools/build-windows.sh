#!/usr/bin/env bash
# Cross-builds zorvane.exe for 64-bit Windows: one file, statically linked, no DLLs beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build_dir=build/windows
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DZORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target zorvane_exe
x86_64-w64-mingw32-strip "$build_dir/win32_window/zorvane.exe"
echo "Built $build_dir/win32_window/zorvane.exe"
