#!/usr/bin/env bash
# Builds the package and runs the engine once on a freshly made sample BBS.
# Package installation and compiler output go to a log file; each step says
# one line, and the log's last lines are shown only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
mkdir -p "$build"
log=$(realpath "$build")/demo.log
: >"$log"

step() {
  local what=$1
  shift
  echo "== $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "== $what failed; the last lines of $log:"
    tail -n 40 "$log"
    exit 1
  fi
}

step "installing the Debian packages it needs" bash scripts/install-deps.sh
step "configuring the build in $build/" cmake -S . -B "$build"
step "building (compiler output in $log)" cmake --build "$build" -j"$(nproc)"
exec bash sample/run-demo.sh "$build"
