#!/usr/bin/env bash
# Runs the CI script on a fresh clone of this checkout's HEAD, pinned to two processors as the
# smallest CI machine is, and prints how long each stage took (the stage lines of .ci/run), then the
# build steps of each tree the run built: the time spent compiling and linking, and the slowest ten.
#   tools/ci-time.sh [CPUS]            CPUS as taskset takes them (default 0,1)
#   tools/ci-time.sh --steps DIR...    only the build steps of the trees DIR (from their .ninja_log)
# Set CCACHE_DISABLE=1 to measure a build without the compiler cache, as on a new machine. A step's
# time is the time from its start to its end: on a loaded machine it grows with the load.
set -euo pipefail
cd "$(dirname "$0")/.."

# The steps of one tree's last build. Each command is listed once (a command with several outputs
# has a line for each, with the same times); a step is a compile (an object or a precompiled
# header), a link (a program, a shared or a static library) or other (moc, generators, copies).
steps() {
  local tree="$1"
  if [ ! -f "$tree/.ninja_log" ]; then
    echo "steps: $tree was not built"
    return 0
  fi
  awk -v tree="$tree" '
    /^#/ { next }
    {
      key = $1 " " $2 " " $5
      if (key in seen) next
      seen[key] = 1
      ms = $2 - $1
      out = $4
      if (out ~ /\.o$/ || out ~ /\.gch$/ || out ~ /\.pch$/) kind = "compile"
      else if (out ~ /\.so(\.[0-9.]+)?$/ || out ~ /\.a$/ || out ~ /(^|\/)bin\/[^\/]+$/) kind = "link"
      else kind = "other"
      total[kind] += ms; count[kind]++; all += ms
      if (start == "" || $1 < start) start = $1
      if ($2 > end) end = $2
      print ms "\t" kind "\t" out > "/dev/stderr"
    }
    END {
      printf "steps of %s: %d, %.0f s of step time in all (%.0f s from first start to last end)\n", tree, count["compile"] + count["link"] + count["other"], all / 1000, (end - start) / 1000
      split("compile link other", kinds, " ")
      for (i = 1; i <= 3; i++) {
        k = kinds[i]
        printf "  %-8s %5d steps %7.0f s  %5.1f %%\n", k, count[k], total[k] / 1000, all ? 100 * total[k] / all : 0
      }
    }' "$tree/.ninja_log" 2>"$tree/.ninja_steps"
  echo "  the slowest ten:"
  sort -rn "$tree/.ninja_steps" | awk -F '\t' 'NR <= 10 { printf "  %7.1f s  %-7s %s\n", $1 / 1000, $2, $3 }'
  rm -f "$tree/.ninja_steps"
}

if [ "${1:-}" = "--steps" ]; then
  shift
  for tree in "$@"; do steps "$tree"; done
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
  [ -d "$work/clone/$tree" ] && steps "$work/clone/$tree"
done
echo "ci-time: .ci/run on CPUs $cpus exited with $status"
exit "$status"
