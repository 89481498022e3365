#!/usr/bin/env bash
# Builds everything once with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report ends the program), runs each fuzz
# harness for a short time, then every test in that build; the harnesses
# link the same build's libraries. CI runs exactly this.
#   BUILD_DIR     build directory (default build-ci; "build" stays the
#                 plain build of demo.sh and of everyday work)
#   FUZZ_SECONDS  time per harness (default 15; 0 leaves the fuzzers out)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-ci}
fuzz_seconds=${FUZZ_SECONDS:-15}
jobs=$(nproc)
# -O1 with line tables only: what the sanitizers' reports need, at a good
# part less compile and link time than -O2 with full debug information.
# Benchmarks are never run here, so they are not built; each test program
# precompiles the test framework's header.
ci_flags="-O1 -gline-tables-only -DNDEBUG"
CC=clang CXX=clang++ cmake -S . -B "$build" -DZARNO_WERROR=ON -DZARNO_FUZZ=ON -DZARNO_BENCH=OFF -DZARNO_TEST_PCH=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$ci_flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$ci_flags" >/dev/null
cmake --build "$build" -j"$jobs"
source scripts/sanitizers/env.sh
if [ "$fuzz_seconds" -gt 0 ]; then
  bash fuzz/run_fuzzers.sh "$fuzz_seconds" "$build" "$jobs"
fi
cd "$build"
ctest --output-on-failure -j"$jobs"
