#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# Compiled by clang, in batches (cmake/Unity.cmake), with line tables alone: the sanitizers' reports
# still name file and line, and the build is the larger part of the time. clang compiles the tests
# in about half the time gcc takes; gcc compiles the system in the run's tree (tools/run-tree.sh)
# and checks the test sources for its own warnings in CI (tools/gcc-tests-check.sh).
cmake -S . -B build-test -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DTOVRA_UNITY=ON -DTOVRA_SANITIZE=ON -DTOVRA_BENCH=OFF >/dev/null
cmake --build build-test
# More tests at once than there are processors (tools/test-jobs.sh says how many and why).
ctest --test-dir build-test --output-on-failure -j "$(tools/test-jobs.sh)"
