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
    # One line per file the formatter would change (or cannot read), each printed whole.
    bad=$(git ls-files -z '*.cpp' '*.h' '*.c' '*.hpp' |
      xargs -0 -r -n 50 -P "$jobs" sh -c \
        'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' check | sort)
    if [ -n "$bad" ]; then
      echo "format: these files are not laid out as .clang-format says (tools/format.sh mends them):" >&2
      echo "$bad" | sed 's/^/  /' >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: tools/format.sh [--check]" >&2
    exit 2
    ;;
esac
