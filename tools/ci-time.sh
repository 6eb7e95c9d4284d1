#!/usr/bin/env bash
# Runs the CI script on a fresh clone of this checkout's HEAD, pinned to two processors as the
# smallest CI machine is, and prints how long each stage took (the stage lines of .ci/run), then the
# build steps of each tree the run built (tools/build-steps.py): its wall time against its step time
# over the processors, the time spent compiling and linking, the slowest ten and the longest chain
# of steps.
#   tools/ci-time.sh [CPUS]            CPUS as taskset takes them (default 0,1)
#   tools/ci-time.sh --steps DIR...    only the build steps of the trees DIR (their last build, over
#                                      this machine's processors)
# Set CCACHE_DISABLE=1 to measure a build without the compiler cache, as on a new machine. A step's
# time is the time from its start to its end: on a loaded machine it grows with the load.
set -euo pipefail
cd "$(dirname "$0")/.."

# The steps of one tree's last build, over the processors it had (tools/build-steps.py): its wall
# time against its step time over them, each kind of step, the slowest ten and the longest chain.
steps() {
  python3 tools/build-steps.py "$1" "$2"
}

if [ "${1:-}" = "--steps" ]; then
  shift
  for tree in "$@"; do steps "$tree" "$(nproc)"; done
  exit 0
fi

cpus="${1:-0,1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A checkout is open to the other users, as a CI machine's is: run as root, the tests start the host as
# an unprivileged user too (HostProgram.AReadOnlySessionIsSaidAtStartAndTheRunsSessionIsSavedBesideIt), who must reach the build.
chmod 0755 "$work"
git clone -q --no-hardlinks . "$work/clone"
log="$work/ci.log"
set +e
(cd "$work/clone" && CI=true taskset -c "$cpus" bash .ci/run </dev/null) >"$log" 2>&1
status=$?
set -e
grep -E '^ci: ' "$log" || true
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  # The whole output is kept, since the clone goes: the failed tests' own output is in it.
  kept="$(mktemp "${TMPDIR:-/tmp}/ci-time.XXXXXX.log")"
  cp "$log" "$kept"
  echo "ci-time: the run's whole output is kept in $kept"
fi
for tree in build build-test build-tsan build-fuzz-check; do
  [ -d "$work/clone/$tree" ] && steps "$work/clone/$tree" "$(taskset -c "$cpus" nproc)"
done
echo "ci-time: .ci/run on CPUs $cpus exited with $status"
exit "$status"
