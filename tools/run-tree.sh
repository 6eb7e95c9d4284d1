#!/usr/bin/env bash
# Configures and builds the tree the run uses (build/, or the folder named): the plug-in bundle with
# its manual and fonts, the two libraries it links, the host and the generators the build runs; no
# test program, no benchmark, no fuzz target. Its sources are compiled in batches (cmake/Unity.cmake),
# as CI's stage of the run's tree compiles them, so that a user's build compiles what CI compiled;
# `tools/ci-time.sh --steps build` shows how busy the build kept the processors. A tree already
# configured so is only built (the build configures it again itself when a build file changed), and
# a configure writes no file whose text is unchanged: with nothing changed the build runs no step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
settings=(CMAKE_BUILD_TYPE:STRING=RelWithDebInfo TOVRA_TESTS:BOOL=OFF TOVRA_BENCH:BOOL=OFF TOVRA_FUZZ:BOOL=OFF
  TOVRA_UNITY:BOOL=ON CMAKE_GENERATOR:INTERNAL=Ninja)
configured=true
[ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] || configured=false
if $configured; then
  for setting in "${settings[@]}"; do
    grep -qxF "$setting" "$build/CMakeCache.txt" || { configured=false; break; }
  done
fi
if ! $configured; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_TESTS=OFF -DTOVRA_BENCH=OFF \
    -DTOVRA_FUZZ=OFF -DTOVRA_UNITY=ON >/dev/null
fi
cmake --build "$build"
