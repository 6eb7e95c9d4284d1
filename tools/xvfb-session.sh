#!/usr/bin/env bash
# A virtual X server on a display of its own, which no other run holds, for the one program started
# there; both end when the script ends. The screenshot scripts source it; the window tests run under
# it as their launcher:
#
#   tools/xvfb-session.sh SIZE PROGRAM [ARGUMENT...]
#                           runs the program on a server at SIZE (e.g. 1440x900) and ends with its
#                           exit status; a signal that ends the script ends the program first.
#
# Sourced, it gives:
#   xvfb_start NAME SIZE    starts the server at SIZE and waits until it answers; sets display and
#                           log (a temporary file for the program's output). NAME begins the
#                           script's messages.
#   app_pid                 the program's process: the script sets it once it has started it in the
#                           background.
#   running PID             whether the process is a job of this script that has not ended.
#   poll TRIES COMMAND...   polls (at most TRIES times, 0.1 s apart) until the command succeeds.
#   window_titled TITLE     the identifier of the first window with that title on the display.
#
# Only processes this script started, and only while they run, are ever signalled: once the shell
# has collected an ended process, the system may give its number to any other program.

display=""
log=""
xvfb_pid=""
app_pid=""

running() {
  local pid
  for pid in $(jobs -rp); do
    if [ "$pid" = "$1" ]; then return 0; fi
  done
  return 1
}

xvfb_cleanup() {
  if running "$app_pid"; then
    kill -TERM "$app_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do running "$app_pid" || break; sleep 0.1; done
    if running "$app_pid"; then kill -KILL "$app_pid" 2>/dev/null || true; fi
  fi
  if [ -n "$app_pid" ]; then wait "$app_pid" 2>/dev/null || true; fi
  if running "$xvfb_pid"; then kill -TERM "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then wait "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$log" ]; then rm -f "$log"; fi
}

poll() {
  local tries=$1
  shift
  for _ in $(seq 1 "$tries"); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

xvfb_start() {
  local name=$1 size=$2
  # The server takes the first display that no other server holds (it claims the display's lock
  # itself, so two runs at once never share one) and says which on a descriptor of ours.
  log=$(mktemp)
  trap xvfb_cleanup EXIT
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  if ! poll 100 grep -q '^[0-9][0-9]*$' "$number_file"; then
    rm -f "$number_file"
    echo "$name: Xvfb did not start" >&2
    exit 1
  fi
  display=":$(head -n1 "$number_file")"
  rm -f "$number_file"
  poll 100 xdpyinfo -display "$display" || { echo "$name: Xvfb did not start" >&2; exit 1; }
}

window_titled() {
  xwininfo -display "$display" -root -tree | grep -F "\"$1\"" | awk '{print $1}' | head -n1
}

# Run as a program: the launcher of a program on a display of its own.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  if [ $# -lt 2 ]; then
    echo "usage: $0 SIZE PROGRAM [ARGUMENT...]" >&2
    exit 2
  fi
  size=$1
  shift
  # A signal ends the wait below at once; the exit then ends the program and the server.
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  xvfb_start xvfb-session "$size"
  DISPLAY="$display" "$@" &
  app_pid=$!
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
  exit "$status"
fi
