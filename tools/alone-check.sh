#!/usr/bin/env bash
# Compiles every source of the system's own code alone, as the project's default build (no batches)
# and an editor's code model compile it: a file that uses a name whose header it never includes,
# which a batch neighbour's include let through, fails here, named. The tree (build-alone, or the
# folder named) is configured as the default build is, without the test programs, benchmarks and
# fuzz targets, by clang without optimiser or debug tables. The moc files the sources include and
# the toolkit's precompiled headers are made first; then each source is checked alone for syntax
# and meaning (-fsyntax-only, warnings errors as in every build): nothing is compiled further or linked.
# clang compiles the system's code in CI's test, ThreadSanitizer and fuzzing trees too, gcc in the
# run's tree (tools/run-tree.sh).
#   tools/alone-check.sh [TREE]
set -euo pipefail
cd "$(dirname "$0")/.."
source_root="$(pwd)"
tree=${1:-build-alone}
cmake -S . -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
  "-DCMAKE_CXX_FLAGS=-O0 -g0" -DTOVRA_TESTS=OFF -DTOVRA_BENCH=OFF -DTOVRA_FUZZ=OFF -DTOVRA_UNITY=OFF >/dev/null
cd "$tree"
tree_root="$(pwd)"
. "$source_root/tools/syntax-steps.sh"
# The sources of the checkout (not those the build generates), each with its own compile command.
ninja -t commands | grep -F -e "-c $source_root/" | grep -vF -e "-c $tree_root/" -e "-emit-pch" | syntax_only >alone-steps.txt
syntax_prepare alone-steps.txt
echo "alone-check: $(wc -l <alone-steps.txt) sources, each compiled alone"
syntax_run <alone-steps.txt
