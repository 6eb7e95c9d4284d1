# Sourced by the screenshot scripts: a virtual X server on a display of its own for the one program
# a script starts there, both ended when the script ends.
#
#   xvfb_start NAME SIZE    starts the server at SIZE (e.g. 1440x900) and waits until it answers;
#                           sets display and log (a temporary file for the program's output). NAME
#                           begins the script's messages.
#   app_pid                 the program's process: the script sets it once it has started it.
#   poll TRIES COMMAND...   polls (at most TRIES times, 0.1 s apart) until the command succeeds.
#   window_titled TITLE     the identifier of the first window with that title on the display.

display=""
log=""
xvfb_pid=""
app_pid=""

xvfb_cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -TERM "$app_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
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
