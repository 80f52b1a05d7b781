#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what clang-format makes of it with the
# tree's .clang-format; lists the files and the first differences. Exits 77 (skipped) when
# no clang-format is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [[ -z $formatter ]]; then
  echo "clang-format is not installed: the format check is skipped (tools/install-deps.sh installs it)"
  exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||')
fi
unformatted=()
for source in "${sources[@]}"; do
  [[ -f $source ]] || continue
  if ! "$formatter" --style=file "$source" | cmp -s - "$source"; then
    unformatted+=("$source")
  fi
done

if ((${#unformatted[@]})); then
  echo "Not formatted with $("$formatter" --version):"
  for source in "${unformatted[@]}"; do
    echo "  $source"
    "$formatter" --style=file "$source" | diff -u "$source" - | sed -n '3,12p' | sed 's/^/    /'
  done
  echo "Run: $formatter -i --style=file <files>"
  exit 1
fi
echo "${#sources[@]} sources formatted"
