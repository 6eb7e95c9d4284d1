#!/usr/bin/env bash
# Compiles every source of the system's own code alone, as the project's default build (no batches)
# and an editor's code model compile it: a file that uses a name whose header it never includes,
# which a batch neighbour's include let through, fails here, named. The tree (build-alone, or the
# folder named) is configured as the default build is, without the test programs, benchmarks and
# fuzz targets, by clang without optimiser or debug tables. The moc files the sources include and
# the toolkit's precompiled headers are made first; then each source is checked alone for syntax
# and meaning (-fsyntax-only, warnings errors as in every build): nothing is compiled further or linked.
# clang compiles the system's code in CI's ThreadSanitizer and fuzzing trees too.
#   tools/alone-check.sh [TREE]
set -euo pipefail
cd "$(dirname "$0")/.."
source_root="$(pwd)"
tree=${1:-build-alone}
cmake -S . -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
  "-DCMAKE_CXX_FLAGS=-O0 -g0" -DTOVRA_TESTS=OFF -DTOVRA_BENCH=OFF -DTOVRA_FUZZ=OFF -DTOVRA_UNITY=OFF >/dev/null
cd "$tree"
tree_root="$(pwd)"
jobs="$(nproc)"
run_steps() {
  tr '\n' '\0' | xargs -0 -r -P "$jobs" -n 1 sh -c 'eval "$1"' sh
}
# The sources of the checkout (not those the build generates), each with its own compile command,
# which writes nothing: no object, no list of the headers it read.
ninja -t commands | grep -F -e "-c $source_root/" | grep -vF -e "-c $tree_root/" -e "-emit-pch" |
  sed -E -e 's/ -MD -MT [^ ]+ -MF [^ ]+ / /' -e 's/ -o [^ ]+ / /' -e 's/$/ -fsyntax-only/' >alone-steps.txt
# The moc steps of the targets of those sources, then the precompiled headers, each by its own
# command alone: ninja would first make the sources the build generates (the image table, the
# simulator's power-on image), whose generators need most of the system built and linked.
# The moc steps list the generated sources of their targets too: in this tree, which is never built,
# those stand empty.
ninja -t targets all | cut -d: -f1 | grep -E '^generated/.+\.(cpp|h)$' | sort -u | while read -r made; do
  [ -e "$made" ] || { mkdir -p "$(dirname "$made")" && echo "// Made by the build; not in this tree." >"$made"; }
done
grep -oE -- "-I$tree_root/[^ ]+_autogen/include" alone-steps.txt | sort -u |
  sed -e "s|^-I$tree_root/||" -e 's|/include$|/timestamp|' | while read -r step; do ninja -t commands -s "$step"; done |
  run_steps
ninja -t targets all | cut -d: -f1 | grep -E '^[^/].*cmake_pch\.hxx\.pch$' | sort -u |
  while read -r step; do ninja -t commands -s "$step"; done | run_steps
echo "alone-check: $(wc -l <alone-steps.txt) sources, each compiled alone"
run_steps <alone-steps.txt
