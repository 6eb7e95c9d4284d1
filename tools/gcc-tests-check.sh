#!/usr/bin/env bash
# Compiles the test programs', fuzz targets' and benchmarks' sources by gcc for their syntax and
# meaning only: CI builds them with clang (./test.sh, tools/tsan-check.sh, tools/fuzz-check.sh) and
# the system alone with gcc (tools/run-tree.sh), while the default build compiles them all with gcc,
# whose warnings (errors in our code) are not all clang's. The tree (build-gcc-tests, or the folder
# named) is configured as the default build is, with the sources in batches (cmake/Unity.cmake) as
# the test build compiles them; the moc files the sources include and the precompiled headers are
# made first, then each batch is checked (-fsyntax-only): nothing is compiled further or linked.
# The warnings that need gcc's optimiser are left to the run's tree, which holds no test.
#   tools/gcc-tests-check.sh [TREE]
set -euo pipefail
cd "$(dirname "$0")/.."
source_root="$(pwd)"
tree=${1:-build-gcc-tests}
cmake -S . -B "$tree" -G Ninja -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE= \
  "-DCMAKE_CXX_FLAGS=-O0 -g0" -DTOVRA_TESTS=ON -DTOVRA_BENCH=ON -DTOVRA_FUZZ=ON -DTOVRA_UNITY=ON >/dev/null
cd "$tree"
. "$source_root/tools/syntax-steps.sh"
# The compile commands of the objects of the targets below tests/, fuzz/ and bench/: their batches
# and the files compiled alone. The moc files' own compilations hold the toolkit's generated code.
ninja -t commands | grep -E -e " -o (tests|fuzz|bench)/CMakeFiles/[^ ]+\.o " | grep -vE -e " -x c\+\+-header " \
  -e "_autogen/mocs_compilation\.cpp" | syntax_only >gcc-tests-steps.txt
syntax_prepare gcc-tests-steps.txt
echo "gcc-tests-check: $(wc -l <gcc-tests-steps.txt) compilations of the tests', fuzz targets' and benchmarks' sources"
syntax_run <gcc-tests-steps.txt
