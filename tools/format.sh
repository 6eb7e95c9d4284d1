#!/usr/bin/env bash
# Lays out every C++ source git tracks as .clang-format says.
#   tools/format.sh          rewrites the sources in place
#   tools/format.sh --check  changes nothing; fails, naming each file the formatter would change
# Only tracked .cpp, .h, .c and .hpp files: build trees, generated files and the fuzz corpus are
# never touched. Tables whose columns the formatter would break stand between
# "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing (tools/install-deps.sh installs it)" >&2; exit 2; }
jobs=$(nproc 2>/dev/null || echo 2)
case "${1:-}" in
  "")
    git ls-files -z '*.cpp' '*.h' '*.c' '*.hpp' | xargs -0 -r -n 50 -P "$jobs" clang-format -i
    ;;
  --check)
    # One formatter run for each 50 files: it names each place it would change as
    # "FILE:LINE:COLUMN: error: code should be clang-formatted". One line per file it would change,
    # each printed whole; what else it says (a file it cannot read) is printed as it stands.
    said=$(git ls-files -z '*.cpp' '*.h' '*.c' '*.hpp' |
      xargs -0 -r -n 50 -P "$jobs" clang-format --dry-run -Werror 2>&1 >/dev/null) && status=0 || status=$?
    bad=$(sed -n -E 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*$/\1/p' <<<"$said" | sort -u)
    if [ -n "$bad" ]; then
      echo "format: these files are not laid out as .clang-format says (tools/format.sh mends them):" >&2
      echo "$bad" | sed 's/^/  /' >&2
      exit 1
    fi
    if [ "$status" -ne 0 ]; then
      echo "format: the formatter failed (status $status):" >&2
      echo "$said" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: tools/format.sh [--check]" >&2
    exit 2
    ;;
esac
