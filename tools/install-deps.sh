#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libqt6svg6 libgl-dev qt6-charts-dev qt6-translations-l10n
  fonts-wqy-microhei fonts-arphic-uming
  xvfb xauth xdotool libx11-dev libxcb-xtest0-dev
  desktop-file-utils appstream
  g++-mingw-w64-x86-64-posix wine wine64 icoutils librsvg2-bin
  dpkg-dev file python3
  nlohmann-json3-dev nsis
  emscripten libfast-float-dev chromium zip
  "$@"
)
# The browser edition's tests take their npm packages through npm; a node from elsewhere (such as
# NodeSource's) brings its own npm, which Debian's package would conflict with.
if ! command -v npm >/dev/null; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages need root: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
