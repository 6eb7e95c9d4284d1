#!/usr/bin/env bash
# Starts the stand-in host under a virtual X server (the toolkit on its xcb platform), waits until
# the host's window holds the editor page and writes a PNG screenshot of the screen.
#
#   tools/screenshot-host.sh [--editor ID] [--effect-type TYPE] [--library-file FILE] [--dialog COMMAND] [output.png]
#                            [host arguments...]           (default: build/screenshot-host.png)
#
# The options may come in any order.
#
# --editor ID opens the editor window of that editor identifier (as the saved windows of a session
# reopen it) once the editor page is active, for the screenshot of one window; --editor ID,ID,...
# opens several in that order (TOVRA_OPEN_EDITOR). --effect-type TYPE
# gives the simulator's effect unit 0 that effect type as the device takes it, with its utility on
# (the add-on editors show only the unit that holds their type; the device has every add-on
# installed from power-on): the
# unit loads the type's own starting words, those of the type's factory program (what a recall of
# that program gives), as the device does on a type change. A type the device cannot run in the
# unit (the surround types 43 to 48, 50 and 51) it refuses as a change and as a recall, so no user
# sees it there: the host says so and the script fails without a picture. --dialog COMMAND runs
# the dialog of that server command (askUser2systemSetup, askUser2consoleSetup, askUser2sync,
# doAbout, doPairingDialog) over the host window; doNewSession makes a new session once the
# editor is online. --library-file FILE opens that library file in the file list of the Library
# window that --editor opened.
# TOVRA_SCREENSHOT_CLASSES=1 also prints the class (WM_CLASS) of every window on the screen.
# TOVRA_SCREENSHOT_WAIT gives the seconds to wait after the page appears (1, with --editor 5).
# TOVRA_BUILD_DIR names the build folder (default: build; built as run.sh builds when the host is
# missing there). TOVRA_SCREEN gives the virtual screen's size (default 1440x900). Any other argument
# goes to the host. A host that ends before its page appears or before the picture is taken fails
# the script with the host's output and exit status.
set -euo pipefail
cd "$(dirname "$0")/.."

# The options in any order; the first other argument ending in .png names the output, every other
# argument goes to the host as it stands.
editor=""
presets=()
libfile=""
dialog=""
out=""
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --editor)
      editor=${2:?"--editor needs an editor identifier"}
      case "$editor" in
        ''|*[!0-9,]*|,*|*,|*,,*)
          echo "screenshot-host: --editor takes a decimal editor identifier, or several separated by commas" >&2
          exit 2 ;;
      esac
      shift 2 ;;
    --effect-type)
      type=${2:?"--effect-type needs an effect type"}
      case "$type" in
        ''|*[!0-9]*) echo "screenshot-host: --effect-type takes a decimal effect type" >&2; exit 2 ;;
      esac
      presets=(--sim-value "87,49,0=$type" --sim-value "87,53,0=1")
      shift 2 ;;
    --library-file)
      libfile=${2:?"--library-file needs a library file"}
      [ -f "$libfile" ] || { echo "screenshot-host: no library file $libfile" >&2; exit 2; }
      shift 2 ;;
    --dialog)
      dialog=${2:?"--dialog needs a command"}
      case "$dialog" in
        askUser2systemSetup|askUser2consoleSetup|askUser2sync|doAbout|doPairingDialog|doNewSession) ;;
        *) echo "screenshot-host: unknown dialog command $dialog" >&2; exit 2 ;;
      esac
      shift 2 ;;
    *.png)
      if [ -z "$out" ]; then out=$1; else host_args+=("$1"); fi
      shift ;;
    *)
      host_args+=("$1")
      shift ;;
  esac
done
if [ -n "$libfile" ] && [[ ",$editor," != *,8,* ]]; then
  echo "screenshot-host: --library-file shows in the Library window: give --editor 8 too" >&2
  exit 2
fi
out=${out:-build/screenshot-host.png}
build=${TOVRA_BUILD_DIR:-build}
title="Mixorra 2 - Tovra4000"

# The virtual X server and the screenshot tools are among the project's packages.
tools/install-deps.sh

if [ ! -x "$build/bin/tovra4k-host" ]; then
  tools/run-tree.sh "$build"
fi

# The virtual X server (tools/xvfb-session.sh) on a free display.
. tools/xvfb-session.sh
xvfb_start screenshot-host "${TOVRA_SCREEN:-1440x900}"

if [ -n "$editor" ]; then export TOVRA_OPEN_EDITOR="$editor"; fi
if [ -n "$dialog" ]; then export TOVRA_OPEN_DIALOG="$dialog"; fi
if [ -n "$libfile" ]; then export TOVRA_OPEN_LIBRARY_FILE="$(realpath "$libfile")"; fi
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/bin/tovra4k-host" "${presets[@]}" "${host_args[@]}" >"$log" 2>&1 &
app_pid=$!

# The host's window: its title, or its title with the editor's notes after it (" - [...]").
host_window() {
  xwininfo -display "$display" -root -tree | grep -E "\"$title( - \[[^\"]*\])*\"" | awk '{print $1}' | head -n1
}
# A host that has ended: its output and exit status, then the script ends with a failure.
host_ended() {
  running "$app_pid" && return 1
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  echo "screenshot-host: the host ended early (exit status $status)" >&2
  cat "$log" >&2
  return 0
}
# Polls like poll, and ends the script at once when the host has ended.
poll_host() {
  local tries=$1
  shift
  for _ in $(seq 1 "$tries"); do
    if host_ended; then exit 1; fi
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
# The host's window, then the editor page inside it: a child window of the host's window.
has_window() { [ -n "$(host_window)" ]; }
has_page() {
  local id
  id=$(host_window)
  [ -n "$id" ] && xwininfo -display "$display" -tree -id "$id" | grep -Eq '^ +[1-9][0-9]* child'
}
if ! poll_host 300 has_window || ! poll_host 300 has_page; then
  echo "screenshot-host: the host's window with the editor page did not appear" >&2
  cat "$log" >&2
  exit 1
fi
# Let the toolkit paint what it has just mapped (an editor window shows what the device reports
# once it is online, an add-on window opens only then).
if [ -n "$editor" ]; then sleep "${TOVRA_SCREENSHOT_WAIT:-5}"; else sleep "${TOVRA_SCREENSHOT_WAIT:-1}"; fi
if host_ended; then exit 1; fi

mkdir -p "$(dirname "$out")"
import -display "$display" -window root "$out"
echo "screenshot-host: wrote $out"
# With TOVRA_SCREENSHOT_CLASSES set, the class (WM_CLASS) and name of every window on the screen.
if [ -n "${TOVRA_SCREENSHOT_CLASSES:-}" ]; then
  for w in $(xwininfo -display "$display" -root -children | awk '/^ +0x/ {print $1}'); do
    class=$(xprop -display "$display" -id "$w" WM_CLASS 2>/dev/null || true)
    case "$class" in *'= '*) echo "screenshot-host: $w $(xprop -display "$display" -id "$w" WM_NAME) $class" ;; esac
  done
fi
sed 's/^/  /' "$log"
