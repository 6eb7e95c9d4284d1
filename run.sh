#!/usr/bin/env bash
# Installs what is needed, builds the system and starts the stand-in host with the editor.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --run
tools/run-tree.sh build
exec build/bin/tovra4k-host "$@"
