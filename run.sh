#!/usr/bin/env bash
# Installs what is needed, builds the system and starts the stand-in host with the editor.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_TESTS=OFF -DTOVRA_FUZZ=OFF >/dev/null
cmake --build build
exec build/bin/tovra4k-host "$@"
