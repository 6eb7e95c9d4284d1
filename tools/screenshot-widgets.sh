#!/usr/bin/env bash
# Starts the widget gallery (the bound widgets in their states, online with the device simulator)
# under a virtual X server (the toolkit on its xcb platform), waits for its window and writes a PNG
# screenshot of that window.
#
#   tools/screenshot-widgets.sh [output.png]      (default: build/screenshot-widgets.png)
#
# TOVRA_BUILD_DIR names the build folder (default: build; the gallery is a test program, built
# there when it is missing, with the test programs turned on in that tree).
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/screenshot-widgets.png}
build=${TOVRA_BUILD_DIR:-build}
# TOVRA_GALLERY_PAGE names one page to take alone (the program then shows it alone): sliders, strips,
# pictures, meters, timecode (the Timecode Counter window), effect (the Effect Editor) or popups (a
# choice popup's grid open over the page); each page's window title is in the table.
title="Tovra4000 Widget Gallery"
page_args=()
case "${TOVRA_GALLERY_PAGE:-}" in
  "") ;;
  sliders) title="Tovra4000 Slider Gallery" ;;
  strips) title="Tovra4000 Strip Gallery" ;;
  pictures) title="Tovra4000 Picture Gallery" ;;
  meters) title="Tovra4000 Meter Gallery" ;;
  timecode) title="Timecode Counter" ;;
  effect) title="Effect Editor" ;;
  popups) title="Tovra4000 Popup Gallery" ;;
  *) echo "screenshot-widgets: no gallery page ${TOVRA_GALLERY_PAGE}" >&2; exit 2 ;;
esac
[ -n "${TOVRA_GALLERY_PAGE:-}" ] && page_args=("--${TOVRA_GALLERY_PAGE}")
program="$build/bin/tovra4k-widget-gallery"

tools/install-deps.sh

# The gallery is among the test programs: a tree configured without them (as ./run.sh configures
# build/) is configured again with them, keeping its other settings.
if [ ! -x "$program" ]; then
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DTOVRA_TESTS=ON >/dev/null
  else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_TESTS=ON -DTOVRA_FUZZ=OFF >/dev/null
  fi
  cmake --build "$build" --target tovra4k-widget-gallery
fi

# The virtual X server (tools/xvfb-session.sh) on a free display.
. tools/xvfb-session.sh
xvfb_start screenshot-widgets 1024x768

# The sanitizers of a test build must not end the program over the toolkit's allocations.
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_NO_GLIB=1 ASAN_OPTIONS=detect_leaks=0 "$program" "${page_args[@]}" >"$log" 2>&1 &
app_pid=$!

gallery_window() { window_titled "$title"; }
has_window() { [ -n "$(gallery_window)" ]; }
if ! poll 300 has_window; then
  echo "screenshot-widgets: the gallery window did not appear" >&2
  cat "$log" >&2
  exit 1
fi
# Let the toolkit paint what it has just mapped and the picture sequence turn.
sleep 1.5

mkdir -p "$(dirname "$out")"
if [ "${TOVRA_GALLERY_PAGE:-}" = popups ]; then
  # The open grid is a window of its own above the page: take the screen over the page's area.
  info=$(xwininfo -display "$display" -id "$(gallery_window)")
  x=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
  w=$(echo "$info" | awk '/Width:/ {print $2}')
  h=$(echo "$info" | awk '/Height:/ {print $2}')
  import -display "$display" -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
else
  import -display "$display" -window "$(gallery_window)" "$out"
fi
echo "screenshot-widgets: wrote $out"
sed 's/^/  /' "$log"
