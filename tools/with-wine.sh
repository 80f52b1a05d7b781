#!/usr/bin/env bash
# Runs a command with Wine ready for Windows programs: one prefix, set up once, whose server is
# started before the command and stopped after it. Usage: tools/with-wine.sh PREFIX COMMAND...
#
# The server is started here first because the first Wine program would otherwise start it, and
# the server would inherit that program's output pipe and keep CTest waiting on it for ever.
set -euo pipefail

prefix=$1
shift
tools_dir=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No .NET or Gecko installer prompts when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$WINEPREFIX"
setup_log=$WINEPREFIX.setup.log
if ! {
  wineserver -p
  wine cmd /c exit
  # Wine draws the title bar's buttons with Marlett, which this prefix does not find on its own.
  marlett=/usr/share/wine/fonts/marlett.ttf
  if [[ -f $marlett ]]; then cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"; fi
  # regedit reads UTF-16; the file is kept in UTF-8 so it stays readable in the sources.
  iconv -f UTF-8 -t UTF-16 "$tools_dir/wine/zorvane-prefix.reg" >"$WINEPREFIX/zorvane-prefix.reg"
  wine regedit /S "$(winepath -w "$WINEPREFIX/zorvane-prefix.reg")"
} </dev/null >"$setup_log" 2>&1; then
  cat "$setup_log" >&2
  echo "Setting up the Wine prefix $WINEPREFIX failed" >&2
  exit 1
fi
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

status=0
"$@" || status=$?
exit "$status"
