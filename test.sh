#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# Compiled in batches (cmake/Unity.cmake) with line tables alone: the sanitizers' reports still name
# file and line, and the build is the larger part of the time.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DTOVRA_UNITY=ON \
  -DTOVRA_SANITIZE=ON -DTOVRA_BENCH=OFF >/dev/null
cmake --build build-test
# Two tests for each processor: a test spends much of its time waiting on a host program it started,
# on a device's answer or on a display, and with one for each processor they are idle two fifths of
# the time.
ctest --test-dir build-test --output-on-failure -j "$((2 * $(nproc)))"
