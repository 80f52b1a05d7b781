#!/usr/bin/env bash
# Unpacks the Windows download into a fresh folder as a user would, checks what it holds, and
# runs the unpacked programs under Wine: the simulator until its window closes, the odds
# program once for its help.
# Usage: windows_download_test.sh CMAKE ZIP OBJDUMP WINE WINDOW_CLOSER README PROGRAM...
set -euo pipefail

cmake=$1 zip=$2 objdump=$3 wine=$4 window_closer=$5 readme=$6
programs=("${@:7}")

# What Windows itself provides; anything else would have to travel beside the programs.
system_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|ole32|oleaut32|msvcrt|ucrtbase|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$'

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[[ -f $zip ]] || { echo "FAIL: no download $zip; build the target windows_zip" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpacked=$work/unpacked
mkdir "$unpacked"
(cd "$unpacked" && "$cmake" -E tar xf "$zip")

expected=$(printf '%s\n' "${programs[@]}" "$readme" | sort)
found=$(cd "$unpacked" && find . -mindepth 1 -printf '%P\n' | sort)
[[ $found == "$expected" ]] || fail "the download holds"$'\n'"$found"$'\n'"instead of"$'\n'"$expected"

for program in "${programs[@]}"; do
  path=$unpacked/$program
  [[ -f $path ]] || continue
  [[ $(file -b "$path") == "PE32+ executable"*"x86-64"* ]] || fail "$program is $(file -b "$path")"
  "$objdump" -h "$path" | grep -q '\.debug_' && fail "$program carries debugging information"
  while read -r dll; do
    [[ ${dll,,} =~ $system_dlls ]] || fail "$program needs $dll, which Windows does not have"
  done < <("$objdump" -p "$path" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

text=$unpacked/$readme
if [[ -f $text ]]; then
  [[ $(head -c 3 "$text" | od -An -tx1 | tr -d ' \n') == efbbbf ]] || fail "$readme does not start with a UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$text" >/dev/null || fail "$readme is not UTF-8"
  lines=$(tr -cd '\n' <"$text" | wc -c)
  [[ $lines -gt 0 && $(grep -c $'\r$' "$text" || true) -eq $lines ]] || fail "$readme has lines that do not end in CRLF"
  for program in "${programs[@]}"; do
    grep -qF "$program" "$text" || fail "$readme does not say what $program is"
  done
fi

windows_path() { winepath -w "$1" 2>/dev/null; }
if [[ -f $unpacked/zorvane.exe ]]; then
  "$wine" "$window_closer" "$(windows_path "$unpacked/zorvane.exe")" || fail "the unpacked zorvane.exe did not run and close cleanly"
fi
if [[ -f $unpacked/zorvane-odds.exe ]]; then
  status=0
  help=$("$wine" "$unpacked/zorvane-odds.exe" --help 2>&1) || status=$?
  [[ $status -eq 0 && $help == *用法* ]] || fail "the unpacked zorvane-odds.exe --help ended with $status: $help"
fi

echo "download: $(basename "$zip"), $(stat -c %s "$zip") bytes"
if ((failures)); then
  exit 1
fi
echo "download checked"
