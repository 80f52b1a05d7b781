#!/usr/bin/env bash
# Packs this build with cpack, unpacks the package as dpkg would install it, checks that every
# file sits where the desktop looks for it, and runs the unpacked simulator until its window
# closes.
# Usage: debian_package_test.sh CPACK CPACK_CONFIG WINDOW_CLOSER SIMULATOR_ID ICON_SIZE...
set -euo pipefail

cpack=$1 cpack_config=$2 window_closer=$3 simulator_id=$4
icon_sizes=("${@:5}")

if ! command -v dpkg-deb >/dev/null; then
  echo "dpkg-deb is missing: no Debian package to check"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cpack" -G DEB --config "$cpack_config" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }
packages=("$work"/out/*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
package=${packages[0]}

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == zorvane ]] || fail "package name is '$(field Package)'"
[[ -n $(field Section) && -n $(field Maintainer) && $(field Description) == *$'\n'* ]] \
  || fail "section, maintainer or long description missing"
[[ $(field Depends) == *qt6-qpa-plugins* ]] || fail "Depends lacks the Qt platform plugins: $(field Depends)"
[[ $(field Depends) == *libqt6widgets6* ]] || fail "Depends lacks the shared libraries: $(field Depends)"
[[ $(field Recommends) == *fonts-wqy-microhei* && $(field Recommends) == *fonts-arphic-uming* ]] \
  || fail "Recommends lacks the Chinese fonts: $(field Recommends)"

root=$work/root
dpkg-deb -x "$package" "$root"
share=$root/usr/share

# The desktop finds a program through its entry's Exec, the entry's icon by name in every size.
entries=("$share"/applications/*.desktop)
[[ -f $share/applications/$simulator_id.desktop ]] || fail "no desktop entry $simulator_id.desktop"
for entry in "${entries[@]}"; do
  [[ -f $entry ]] || continue
  id=$(basename "$entry" .desktop)
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  program=${exec_line%% *}
  [[ -x $root/usr/bin/$program ]] || fail "$id: Exec=$exec_line has no program in /usr/bin"
  [[ $(sed -n 's/^StartupWMClass=//p' "$entry") == "$program" ]] \
    || fail "$id: StartupWMClass is not the program's name $program"
  [[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "$id: Icon is not named after the ID"
  [[ -f $share/metainfo/$id.metainfo.xml ]] || fail "$id: no metainfo"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
    || fail "$id: metainfo does not launch $id.desktop"
  [[ -f $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "$id: no scalable icon"
  for size in "${icon_sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [[ ! -f $png ]]; then
      fail "$id: no ${size}x${size} icon"
    elif [[ $(file -b "$png") != *"PNG image data, $size x $size"* ]]; then
      fail "$id: ${size}x${size} icon is $(file -b "$png")"
    fi
  done
done

# The unpacked simulator, on the libraries the package depends on, comes up and ends with
# exit code 0 when its window closes.
if [[ ! -x $root/usr/bin/zorvane ]]; then
  fail "no /usr/bin/zorvane to run"
else
  status=0
  timeout 60 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$window_closer" \
    "$root/usr/bin/zorvane" 2>"$work/run.log" || status=$?
  cat "$work/run.log"
  [[ $status -eq 0 ]] || fail "the unpacked simulator ended with exit code $status"
  grep -q '^closer: title=.' "$work/run.log" || fail "the unpacked simulator showed no window"
  grep -qx "closer: desktopFileName=$simulator_id" "$work/run.log" \
    || fail "the window does not name its desktop entry $simulator_id"
  grep -qx 'closer: icon=shown' "$work/run.log" || fail "the window shows no icon"
fi

echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"
if ((failures)); then
  exit 1
fi
echo "package checked"
