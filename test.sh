#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# Compiled by clang, in batches (cmake/Unity.cmake), with line tables alone: the sanitizers' reports
# still name file and line, and the build is the larger part of the time. clang compiles the tests
# in about half the time gcc takes; gcc compiles the system in the run's tree (tools/run-tree.sh),
# and its checks of the test sources run in CI beside it (tools/gcc-tests-check.sh).
cmake -S . -B build-test -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DTOVRA_UNITY=ON -DTOVRA_SANITIZE=ON -DTOVRA_BENCH=OFF >/dev/null
cmake --build build-test
# More tests than processors: a test spends much of its time waiting on a host program it started,
# on a device's answer or on a display, and with one for each processor they are idle two fifths of
# the time. Two for each processor on a small machine, the processors and two more on a large one,
# where as many again would crowd the waits that tests bound.
cpus=$(nproc)
jobs=$((2 * cpus))
[ "$jobs" -le $((cpus + 2)) ] || jobs=$((cpus + 2))
ctest --test-dir build-test --output-on-failure -j "$jobs"
