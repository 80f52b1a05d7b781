#!/usr/bin/env bash
# Cross-builds the Windows programs, statically linked with no DLLs beside them, and the two
# downloads that carry them: build/windows/zorvane-<version>-windows-x64.zip (portable) and
# build/windows/zorvane-<version>-windows-x64-setup.exe (the installer).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build_dir=build/windows
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DZORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target zorvane_exe zorvane_odds_gui_exe windows_zip windows_installer
for program in win32_window/zorvane.exe win32_odds_window/zorvane-odds-gui.exe; do
  x86_64-w64-mingw32-strip "$build_dir/$program"
  echo "Built $build_dir/$program"
done
echo "Built $(ls "$build_dir"/zorvane-*-windows-x64.zip)"
echo "Built $(ls "$build_dir"/zorvane-*-windows-x64-setup.exe)"
