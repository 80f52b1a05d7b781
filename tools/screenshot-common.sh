# Sourced by the screenshot scripts: each starts itself again inside a virtual X display (Xvfb,
# no window manager) with --inside-display, waits there for its window and takes the picture.
#
# ZORVANE_SCALE=2 takes the windows at twice the pixels on a screen twice as large, into a picture
# named with -2x: the Qt ones at a device pixel ratio of 2 (QT_SCALE_FACTOR), the Win32 one with
# Wine at 192 pixels per inch. The default is 1.

cd "$(dirname "$0")/.."

scale=${ZORVANE_SCALE:-1}
if [[ ! $scale =~ ^[1-4]$ ]]; then
  echo "ZORVANE_SCALE is a whole factor from 1 to 4, not '$scale'" >&2
  exit 2
fi
scale_suffix=
if ((scale > 1)); then scale_suffix=-${scale}x; fi

# The id of the mapped X window titled $1, once it appears within $2 tenths of a second.
wait_for_window() {
  local title=$1 tries=$2 window
  for _ in $(seq "$tries"); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  echo "The window \"$title\" did not appear" >&2
  return 1
}

# The folder of the build that holds the Linux program target $1: ZORVANE_BUILD_DIR when it names
# one that already does, otherwise the Release tree that tools/build-app.sh builds it in.
linux_build_dir() {
  if [[ -n ${ZORVANE_BUILD_DIR:-} ]]; then
    echo "$ZORVANE_BUILD_DIR"
  else
    tools/build-app.sh "$1" >&2
    echo build/app
  fi
}

# Saves the main window, a 574 x 268 window centred on a screen of screen_width x screen_height
# (times the scale), as the picture $1.
save_centred_main_window() {
  mkdir -p "$(dirname "$1")"
  import -window root \
    -crop "$((574 * scale))x$((268 * scale))+$(((screen_width - 574) / 2 * scale))+$(((screen_height - 268) / 2 * scale))" \
    +repage "$1"
}

# Runs this script again inside a virtual display of $1 x $2 pixels (times the scale), with the
# remaining arguments after --inside-display.
run_inside_display() {
  local width=$(($1 * scale)) height=$(($2 * scale))
  shift 2
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$@"
}
