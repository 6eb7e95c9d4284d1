#!/usr/bin/env bash
# Prints how many test programs run at once (./test.sh, tools/tsan-check.sh): more than there are
# processors, since a test spends much of its time waiting on a host program it started, on a
# device's answer or on a display, and with one for each processor they are idle two fifths of the
# time. Two for each processor on a small machine, the processors and two more on a large one, where
# as many again would crowd the waits that tests bound.
set -euo pipefail
cpus=$(nproc)
jobs=$((2 * cpus))
[ "$jobs" -le $((cpus + 2)) ] || jobs=$((cpus + 2))
echo "$jobs"
