#!/usr/bin/env bash
# Builds the package and runs the engine once on a freshly made sample BBS.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"
exec bash sample/run-demo.sh "$build"
