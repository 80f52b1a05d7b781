#!/usr/bin/env bash
# Builds the number readers' fuzz target with clang in <build-dir> and fuzzes them for <seconds>.
# The committed seed corpus is copied to a scratch directory, so the run never writes into the
# repository; inputs that crash are kept under <build-dir>/artifacts. Exits non-zero on any
# crash, failed invariant or sanitizer report.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <build-dir> <seconds>" >&2
  exit 2
fi
build_dir=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVANE_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target number_readers_fuzzer -j2

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$source_dir"/fuzz/corpus/* "$corpus"/
mkdir -p "$build_dir/artifacts"

"$build_dir/fuzz/number_readers_fuzzer" \
  -max_total_time="$seconds" \
  -max_len=4096 \
  -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix="$build_dir/artifacts/" \
  "$corpus"
