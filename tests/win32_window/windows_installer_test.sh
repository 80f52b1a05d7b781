#!/usr/bin/env bash
# Installs the Windows installer silently under Wine as a user would, checks the files, the
# Start-menu shortcuts and the Apps & features entry, runs the installed simulator until its
# window closes, uninstalls silently and checks that nothing is left.
# Usage: windows_installer_test.sh INSTALLER WINE WINDOW_CLOSER VERSION PROGRAM... -- SHORTCUT...
set -euo pipefail

installer=$1 wine=$2 window_closer=$3 version=$4
shift 4
programs=()
while [[ $1 != -- ]]; do programs+=("$1"); shift; done
shift
shortcuts=("$@")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[[ -f $installer ]] || { echo "FAIL: no installer $installer; build the target windows_installer" >&2; exit 1; }
unix_path() { winepath -u "$1" 2>/dev/null; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvane'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A value of the Apps & features entry, or nothing. regedit exports UTF-16, so the Chinese name
# survives; "reg query" would print it in the console's code page.
registry_value() {
  rm -f "$work/entry.reg"
  "$wine" regedit /E "$(winepath -w "$work/entry.reg" 2>/dev/null)" "$key" >/dev/null 2>&1 || true
  [[ -f $work/entry.reg ]] || return 0
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p" |
    sed -e 's/^dword:/0x/' -e 's/^"\(.*\)"$/\1/' -e 's/\\\\/\\/g' -e 's/\\"/"/g'
}

install_dir=$(unix_path "$(windows_variable LOCALAPPDATA)\\Programs\\Zorvane")
menu_dir=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Zorvane")
[[ -e $install_dir || -n $(registry_value DisplayName) ]] && fail "Zorvane is installed before the test"

"$wine" "$installer" /S || fail "the silent install ended with $?"

for file in "${programs[@]}" README.txt uninstall.exe; do
  [[ -f $install_dir/$file ]] || fail "$file is not in $install_dir"
done
for shortcut in "${shortcuts[@]}"; do
  [[ -f $menu_dir/$shortcut.lnk ]] || fail "no Start-menu shortcut $shortcut.lnk in $menu_dir"
done

windows_install_dir=$(winepath -w "$install_dir" 2>/dev/null)
expect_value() {
  local name=$1 expected=$2 found
  found=$(registry_value "$name")
  [[ $found == "$expected" ]] || fail "$name is '$found', not '$expected'"
}
expect_value DisplayName "Zorvane 一元购模拟"
expect_value DisplayVersion "$version"
expect_value Publisher "Zorvane"
expect_value DisplayIcon "$windows_install_dir\\zorvane.exe,0"
expect_value UninstallString "\"$windows_install_dir\\uninstall.exe\""
expect_value QuietUninstallString "\"$windows_install_dir\\uninstall.exe\" /S"
size=$(registry_value EstimatedSize)
[[ $size =~ ^0x[0-9a-f]+$ ]] && ((size > 100)) || fail "EstimatedSize is '$size', not a size in KB"

"$wine" "$window_closer" "$windows_install_dir\\zorvane.exe" || fail "the installed zorvane.exe did not run and close cleanly"

# The uninstaller copies itself away and works from there, so its end is waited for here.
"$wine" "$install_dir/uninstall.exe" /S || fail "the silent uninstall ended with $?"
for _ in $(seq 600); do
  [[ ! -e $install_dir && -z $(registry_value DisplayName) ]] && break
  sleep 0.1
done
[[ -e $install_dir ]] && fail "$install_dir is left after uninstalling: $(ls -A "$install_dir")"
[[ -e $menu_dir ]] && fail "$menu_dir is left after uninstalling"
[[ -n $(registry_value DisplayName) ]] && fail "the Apps & features entry is left after uninstalling"

echo "installer: $(basename "$installer"), $(stat -c %s "$installer") bytes"
if ((failures)); then
  exit 1
fi
echo "installer checked"
