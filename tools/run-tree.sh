#!/usr/bin/env bash
# Configures and builds the tree the run uses (build/, or the folder named): the plug-in bundle with
# its manual and fonts, the two libraries it links, the host and the generators the build runs; no
# test program, no benchmark, no fuzz target. A configure writes no file whose text is unchanged,
# so with nothing changed the build runs no step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_TESTS=OFF -DTOVRA_BENCH=OFF \
  -DTOVRA_FUZZ=OFF >/dev/null
cmake --build "$build"
