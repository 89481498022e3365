#!/usr/bin/env bash
# A longer soak of the BBS-writer and kill tests than CI runs: each test
# repeated ROUNDS times (default 20) against a build directory (default
# build), with the busy night at full size (nine areas, twelve runs with
# every list, a hundred flocked uploads) that CI leaves out. Run by hand,
# as root, after building; exits non-zero on the first round that fails.
set -euo pipefail
build=${1:-build}
rounds=${ROUNDS:-20}
exec "$build/bin/e2e_tests" \
  --gtest_filter='*SlowArea*:*WritersKill*:*BbsWriters*:*UploadsDuringRun*:*HeldFilesBbs*:*RewrittenFilesBbs*:*BusyNightUploads*' \
  --gtest_also_run_disabled_tests \
  --gtest_repeat="$rounds" --gtest_break_on_failure --gtest_brief=1
