#!/usr/bin/env bash
# Runs the whole test suite of a built tree several times in a row beside a
# load of its own making, so a test that depends on how fast the machine is
# shows up here rather than on CI one day. The load: one CPU spinner per
# core, loops that start short processes, and a disk writer that bypasses
# the page cache in the build tree. It is stopped whenever the script ends,
# and stops by itself should the script be killed outright.
#
#   bash scripts/suite_under_load.sh [CTEST_ARGS...]
#       runs `ctest -jJOBS --output-on-failure CTEST_ARGS...` ROUNDS times
#       in BUILD_DIR, each round's output in a log of its own, the output of
#       each failing test in a file of its own, and a summary of which tests
#       failed in which round; exits non-zero when any round failed.
#   bash scripts/suite_under_load.sh --beside COMMAND [ARGS...]
#       runs one command beside the same load (e.g. `.ci/run` of a fresh
#       clone) and exits with its status.
#
#   BUILD_DIR  the built tree (default build-ci, what scripts/test.sh makes)
#   ROUNDS     whole-suite runs (default 10)
#   JOBS       tests run side by side (default 8)
#   SPINNERS   CPU spinners (default: one per core)
#   STARTERS   loops starting /bin/true (default 2)
#   LOG_DIR    where the logs go (default a new folder below
#              BUILD_DIR/suite-under-load)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${BUILD_DIR:-build-ci}")
rounds=${ROUNDS:-10}
jobs=${JOBS:-8}
spinners=${SPINNERS:-$(nproc)}
starters=${STARTERS:-2}

beside=()
if [ "${1:-}" = "--beside" ]; then
  shift
  [ $# -gt 0 ] || { echo "usage: $0 --beside COMMAND [ARGS...]" >&2; exit 2; }
  beside=("$@")
  set --
elif [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "$build holds no built tests: build it first (scripts/test.sh)" >&2
  exit 2
fi

logs=${LOG_DIR:-$build/suite-under-load/$(date +%Y%m%d-%H%M%S)-$$}
mkdir -p "$logs"
logs=$(realpath "$logs")

# Each load process leads a process group of its own, so stopping it also
# stops the dd or /bin/true it is waiting for. Each loop also ends once this
# script is gone, in case it was killed without a chance to clean up.
load_groups=()
start_load() {
  setsid bash -c "$1" load "$$" "$logs" &
  load_groups+=("$!")
}
stop_load() {
  local group
  for group in "${load_groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done
  for group in "${load_groups[@]}"; do wait "$group" 2>/dev/null || true; done
  load_groups=()
  rm -f "$logs"/disk-load.*
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for ((i = 0; i < spinners; i++)); do
  start_load 'while kill -0 "$1" 2>/dev/null; do for ((n = 0; n < 200000; n++)); do :; done; done'
done
for ((i = 0; i < starters; i++)); do
  start_load 'while kill -0 "$1" 2>/dev/null; do for ((n = 0; n < 100; n++)); do /bin/true; done; done'
done
start_load 'while kill -0 "$1" 2>/dev/null; do
  dd if=/dev/zero of="$2/disk-load.$BASHPID" bs=1M count=64 oflag=direct status=none || sleep 1
done'
echo "load: $spinners spinners, $starters process starters, one disk writer in $logs"

if [ ${#beside[@]} -gt 0 ]; then
  status=0
  "${beside[@]}" || status=$?
  echo "beside the load: ${beside[*]} ended with $status"
  exit "$status"
fi

# The names of the tests a round's log reports as failed, one a line.
failed_tests() {
  sed -n '/^The following tests FAILED:/,$p' "$1" |
    sed -n -E 's/^[[:space:]]*[0-9]+ - (.+) \([^()]*\)$/\1/p'
}
# The output ctest printed for one test: from its result line to the next
# line ctest prints about a test.
test_output() {
  awk -v name="$2" '
    /^ *([0-9]+\/[0-9]+ +)?Start +[0-9]+: / { on = 0 }
    /^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: / { on = index($0, ": " name " ") > 0 }
    /^The following tests FAILED:/ { on = 0 }
    on' "$1"
}

source scripts/sanitizers/env.sh
summary=()
failed_rounds=0
for ((round = 1; round <= rounds; round++)); do
  log="$logs/round-$round.log"
  started=$SECONDS
  status=0
  (cd "$build" && ctest -j"$jobs" --output-on-failure "$@") >"$log" 2>&1 || status=$?
  took=$((SECONDS - started))
  mapfile -t failed < <(failed_tests "$log")
  if [ "$status" -eq 0 ]; then
    line="round $round: passed in ${took} s"
  else
    failed_rounds=$((failed_rounds + 1))
    line="round $round: FAILED (ctest status $status) in ${took} s: ${failed[*]:-see the log}"
    for name in "${failed[@]}"; do
      test_output "$log" "$name" >"$logs/round-$round.$(printf '%s' "$name" | tr -c 'A-Za-z0-9_.-' '_').txt"
    done
  fi
  echo "$line"
  summary+=("$line")
done

printf '%s\n' "${summary[@]}" >"$logs/summary.txt"
echo "$failed_rounds of $rounds rounds failed; logs in $logs"
[ "$failed_rounds" -eq 0 ]
