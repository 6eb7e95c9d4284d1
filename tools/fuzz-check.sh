#!/usr/bin/env bash
# Builds every fuzz target with libFuzzer (clang, AddressSanitizer and UndefinedBehaviorSanitizer, the
# project's code instrumented for coverage, the sources compiled in batches) in a tree of its own
# (build-fuzz-check) and fuzzes each for a moment, starting from its corpus (fuzz/corpus/<target>/). A
# crash, a sanitizer's report, an assertion report, a leak or an input that runs past the time
# limit fails the run: the input that found it is kept in build-fuzz-check/findings/ and named, with
# the command that replays it.
#   tools/fuzz-check.sh [-j JOBS] [SECONDS [TARGET...]]
# fuzzes each target SECONDS (default 5), JOBS at once (default: the processors, at most 6), each on
# one processor; the targets are named without their fuzz_ prefix (default: every one). New inputs
# the fuzzer finds are not kept: the corpus changes only by hand, with a name saying what each is.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
[ "$jobs" -le 6 ] || jobs=6
if [ "${1:-}" = "-j" ]; then
  jobs="$2"
  shift 2
fi
seconds="${1:-5}"
[ $# -eq 0 ] || shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*.cpp; do
    stem="$(basename "$src" .cpp)"
    [ "$stem" = driver ] || targets+=("$stem")
  done
fi

# A tree of its own beside the README's fuzzing tree (build-fuzz): no optimiser, line tables alone
# and the sources compiled in batches, since in CI the build is the larger part of the time (the
# optimiser would make it half as long again, for a few seconds of fuzzing each).
build=build-fuzz-check
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" -DTOVRA_LIBFUZZER=ON -DTOVRA_SANITIZE=ON -DTOVRA_TESTS=OFF -DTOVRA_BENCH=OFF \
  -DTOVRA_UNITY=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

findings="$build/findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
# Leaks are reported (a target keeps its server for the whole run: what it still holds is reachable),
# but for what the system's libraries keep for the life of the process, as in the tests (a title or
# a box the server shows loads the font configuration); an undefined behaviour stops the input with
# its stack.
export ASAN_OPTIONS="strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# One target: fuzzed on its own processor, its output in the work folder; prints one line. The seed is
# fixed, so that a run follows the same inputs as the last and a finding is kept, not met by chance.
fuzz_one() {
  local target="$1" cpu="$2" status=0
  mkdir -p "$work/$target.new"
  rm -f "$findings/$target"-*
  taskset -c "$cpu" "$build/bin/fuzz_$target" -max_total_time="$seconds" -seed=1 -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work/$target.new" "fuzz/corpus/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  local runs reach
  runs="$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$work/$target.log" | grep -oE '[0-9]+$' || echo 0)"
  # The coverage the last report gave: edges reached and the inputs that reach them.
  reach="$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$work/$target.log" | tail -n 1 || true)"
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $target: $runs inputs in $seconds s ($reach), no finding"
  else
    echo "fuzz: $target FAILED (status $status) after $runs inputs" >"$work/$target.failed"
  fi
}

# The processors this run may use: each of JOBS lanes holds one and fuzzes its share of the targets
# one after the other.
mapfile -t cpus < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }')
[ "$jobs" -le "${#cpus[@]}" ] || jobs="${#cpus[@]}"
for ((lane = 0; lane < jobs; lane++)); do
  (
    for ((i = lane; i < ${#targets[@]}; i += jobs)); do
      fuzz_one "${targets[$i]}" "${cpus[$lane]}"
    done
  ) &
done
wait

failed=0
for target in "${targets[@]}"; do
  [ -f "$work/$target.failed" ] || continue
  failed=$((failed + 1))
  cat "$work/$target.failed"
  tail -n 60 "$work/$target.log"
  for kept in "$findings/$target"-*; do
    [ -f "$kept" ] && echo "fuzz: the input is kept as $kept; it replays with: $build/bin/fuzz_$target $kept"
  done
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: $failed of ${#targets[@]} targets failed"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets fuzzed $seconds s each, no finding"
