#!/usr/bin/env bash
# Builds an optimised tree without sanitizers and runs every benchmark (or those named as arguments,
# e.g. tools/bench.sh appserver_pump).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_TESTS=OFF -DTOVRA_FUZZ=OFF >/dev/null
cmake --build build-bench -j4
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ $# -gt 0 ]; then
  for name in "$@"; do build-bench/bin/bench_"$name"; done
else
  for bench in build-bench/bin/bench_*; do "$bench"; done
fi
