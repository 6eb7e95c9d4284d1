#!/usr/bin/env bash
# Runs the CI script on a fresh clone of this checkout's HEAD, pinned to two processors as the
# smallest CI machine is, and prints how long each stage took (the stage lines of .ci/run).
#   tools/ci-time.sh [CPUS]     CPUS as taskset takes them (default 0,1)
# Set CCACHE_DISABLE=1 to measure a build without the compiler cache, as on a new machine.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus="${1:-0,1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks . "$work/clone"
log="$work/ci.log"
set +e
(cd "$work/clone" && CI=true taskset -c "$cpus" bash .ci/run </dev/null) >"$log" 2>&1
status=$?
set -e
grep -E '^ci: ' "$log" || true
[ "$status" -eq 0 ] || tail -n 40 "$log"
echo "ci-time: .ci/run on CPUs $cpus exited with $status"
exit "$status"
