#!/usr/bin/env bash
# Builds and runs test programs one at a time, each in a fresh tree of its own configured as
# ./test.sh configures its tree: `cmake --build TREE --target T && ctest -R '^T$'`. A program that
# reads at run time what another target makes (the plug-in bundle, the host program, the manual's
# PDF) and does not build it fails here, named, with the end of its output.
#   tools/alone-tests.sh [-j JOBS] [TEST...]
# JOBS: the build's parallel jobs (default 4). With no test named: the test programs whose folder
# reads the build's own files (through TOVRA_BUNDLE_DIR, TOVRA_BUILD_DIR or TOVRA_MANUAL_PDF, or a
# shared test header of tests/support/ that does). Each tree is build-alone-tests/<test>, removed
# once its program has passed; a failed one is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
if [ "${1:-}" = "-j" ]; then
  jobs="$2"
  shift 2
fi
tests=("$@")
if [ ${#tests[@]} -eq 0 ]; then
  pattern='TOVRA_BUNDLE_DIR|TOVRA_BUILD_DIR|TOVRA_MANUAL_PDF'
  # The shared headers that read those files, and those that include one of them, until no more.
  readers="$pattern"
  while :; do
    found="$(grep -lE "$readers" tests/support/* | xargs -n1 basename | sort -u | paste -sd'|')"
    next="$pattern|support/(${found//./[.]})"
    [ "$next" = "$readers" ] && break
    readers="$next"
  done
  for dir in tests/*/; do
    name="$(basename "$dir")"
    [ "$name" = support ] && continue
    grep -rqE "$readers" "$dir" && tests+=("test_$name")
  done
fi

root=build-alone-tests
mkdir -p "$root"
failed=0
for test in "${tests[@]}"; do
  tree="$root/$test"
  rm -rf "$tree"
  start=$SECONDS
  cmake -S . -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DTOVRA_UNITY=ON -DTOVRA_SANITIZE=ON -DTOVRA_BENCH=OFF >"$tree.log" 2>&1
  targets="$(ninja -C "$tree" -t targets all)"
  if ! grep -q "^$test:" <<<"$targets"; then
    echo "alone: $test is no test program of the tree (skipped)"
    rm -rf "$tree" "$tree.log"
    continue
  fi
  if ! cmake --build "$tree" -j "$jobs" --target "$test" >>"$tree.log" 2>&1; then
    echo "alone: $test FAILED to build alone after $((SECONDS - start)) s; $tree.log:"
    tail -n 30 "$tree.log"
    failed=$((failed + 1))
    continue
  fi
  if ! ctest --test-dir "$tree" -R "^$test\$" --output-on-failure >>"$tree.log" 2>&1; then
    echo "alone: $test FAILED when built alone after $((SECONDS - start)) s; $tree.log:"
    tail -n 40 "$tree.log"
    failed=$((failed + 1))
    continue
  fi
  echo "alone: $test builds what it reads and passes alone ($((SECONDS - start)) s)"
  rm -rf "$tree" "$tree.log"
done
if [ "$failed" -ne 0 ]; then
  echo "alone: $failed of ${#tests[@]} test programs fail when built alone"
  exit 1
fi
echo "alone: ${#tests[@]} test programs each built and passed alone"
