#!/usr/bin/env bash
# Compiles every source of the checkout alone, as the project's default build (no batches) and an
# editor's code model compile it: the system's code, the test programs, the fuzz targets and the
# benchmarks. A file that uses a name whose header it never includes, which a batch neighbour's
# include let through, fails here, named; so does what clang says of a file's own main file only,
# which a file in a batch never is (a constant or function of its unnamed namespace left unused). The
# tree (build-alone, or the folder named) is configured as the default build is, by clang without
# optimiser or debug tables. The moc files the sources include and the precompiled headers are made
# first; then each source is checked alone for syntax and meaning (-fsyntax-only, warnings errors
# as in every build): nothing is compiled further or linked.
# With gcc's check of the tests' batches (tools/gcc-tests-check.sh) and gcc's build of the system
# in the run's tree (tools/run-tree.sh), this stands for the default build by gcc, which compiles
# every file alone, at well under half the cost of checking each file alone by gcc too: both
# compilers read the same headers of the same standard library, so what a file lacks alone it
# lacks for both, and the warnings gcc gives under -Wall -Wextra are the same in a batch as alone.
# clang compiles the system's code in CI's test, ThreadSanitizer and fuzzing trees too.
#   tools/alone-check.sh [TREE]
set -euo pipefail
cd "$(dirname "$0")/.."
source_root="$(pwd)"
tree=${1:-build-alone}
cmake -S . -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
  "-DCMAKE_CXX_FLAGS=-O0 -g0" -DTOVRA_TESTS=ON -DTOVRA_BENCH=ON -DTOVRA_FUZZ=ON -DTOVRA_UNITY=OFF >/dev/null
cd "$tree"
tree_root="$(pwd)"
. "$source_root/tools/syntax-steps.sh"
# The sources of the checkout (not those the build generates), each with its own compile command.
ninja -t commands | grep -F -e "-c $source_root/" | grep -vF -e "-c $tree_root/" -e "-emit-pch" | syntax_only >alone-steps.txt
syntax_prepare alone-steps.txt
echo "alone-check: $(wc -l <alone-steps.txt) sources, each compiled alone" \
  "($(grep -cE -e " -c $source_root/(tests|fuzz|bench)/" alone-steps.txt) of them the tests', fuzz targets' and benchmarks')"
syntax_run <alone-steps.txt
