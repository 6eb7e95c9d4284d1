#!/usr/bin/env bash
# Builds the threaded test programs with ThreadSanitizer in a tree of their own (build-tsan), compiled
# by clang, and runs them; any report of the sanitizer fails the run (the programs then exit with
# 66). Only the toolkit's own internals may be suppressed (tests/tsan.supp, which lists none at
# present).
#   tools/tsan-check.sh [REPEAT]   runs every program REPEAT times (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
repeat="${1:-1}"
programs=(test_server test_online test_reader test_bulk test_sync test_midiport test_appserver
  test_appserver_hostapp test_appserver_lifecycle test_transport test_hostmidi test_hostloop test_meters
  test_proxies test_registry test_names test_undo test_page test_e2e)
jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
# Compiled by clang, as the test build is. Line tables only, light optimisation and the sources
# compiled in batches (cmake/Unity.cmake): the build is the larger part of the time.
cmake -S . -B build-tsan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DTOVRA_UNITY=ON -DTOVRA_TSAN=ON -DTOVRA_BENCH=OFF -DTOVRA_FUZZ=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target "${programs[@]}"
regex="^($(IFS='|'; echo "${programs[*]}"))\$"
# The sanitizer needs its fixed address layout; some kernels randomise mappings beyond what it
# accepts, so the programs run with address randomisation off where setarch can do that.
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  norandom=(setarch "$(uname -m)" -R)
fi
# As many programs at once as ./test.sh runs (tools/test-jobs.sh).
"${norandom[@]}" ctest --test-dir build-tsan -R "$regex" --output-on-failure -j "$(tools/test-jobs.sh)" \
  --repeat "until-fail:$repeat"
