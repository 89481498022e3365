#!/usr/bin/env bash
# Runs every fuzz harness for a given time, a few at once, and prints per
# harness the inputs run, the coverage and the features reached.
#
# Usage: fuzz/run_fuzzers.sh [seconds per harness] [build dir] [parallel]
#   build dir: configured with -DZARNO_FUZZ=ON (CC=clang CXX=clang++)
#   parallel: harnesses run at the same time (default: the number of cores)
# Extra libFuzzer options can be given in FUZZ_OPTIONS (e.g. "-fork=2
# -ignore_crashes=1" for long runs that go on past a crash). The corpora grow in <build dir>/fuzz-corpus;
# a crash input lands in <build dir>/fuzz-crashes/<harness>/ and ends the
# script with status 1: keep it in fuzz/regressions/<harness>/ with its fix.
set -euo pipefail
seconds=${1:-60}
build=${2:-build-fuzz}
parallel=${3:-$(nproc)}
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$build/fuzz-corpus"
crashes="$build/fuzz-crashes"
logs="$build/fuzz-logs"

bash "$here/make_corpora.sh" "$build" "$corpus"
mkdir -p "$crashes" "$logs"
# The harnesses write each input to a scratch file, and the engine syncs
# what it writes: on a memory file system that costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

harnesses=()
for program in "$build"/bin/fuzz_*; do harnesses+=("$(basename "$program" | sed 's/^fuzz_//')"); done
[ ${#harnesses[@]} -gt 0 ] || { echo "no fuzz_* programs in $build/bin" >&2; exit 2; }

run_one() {
  local harness=$1
  mkdir -p "$corpus/$harness" "$crashes/$harness"
  # shellcheck disable=SC2086
  "$build/bin/fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$crashes/$harness/" ${FUZZ_OPTIONS:-} \
    "$corpus/$harness" >"$logs/$harness.log" 2>&1
}

status=0
pids=()
for harness in "${harnesses[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_one "$harness" &
  pids+=("$!")
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

# libFuzzer ends each line of progress with its counts: the last one that
# names them tells where the run ended.
for harness in "${harnesses[@]}"; do
  log="$logs/$harness.log"
  last=$(grep -hE '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  runs=$( (grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" || true) | awk '{s += $2} END {print s + 0}')
  # -fork=N prints no statistics; its progress lines count every run.
  [ "$runs" -gt 0 ] || runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$last")
  found=$(find "$crashes/$harness" -type f | wc -l)
  printf '%-22s runs %10s  cov %6s  ft %7s  crashes %s\n' "$harness" "$runs" "${cov:--}" "${ft:--}" "$found"
  if [ "$found" -gt 0 ]; then
    status=1
    grep -hE 'ERROR|fuzz check failed|runtime error' "$log" | head -3 | sed 's/^/    /'
  fi
done
exit $status
