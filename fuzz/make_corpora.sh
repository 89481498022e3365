#!/usr/bin/env bash
# Makes the seed corpora of every harness: fresh seeds from make_fuzz_seeds,
# plus the kept regression inputs. Usage: make_corpora.sh <build dir> <corpus dir>
set -euo pipefail
build=${1:?build directory}
corpus=${2:?corpus directory}
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$corpus"
"$build/bin/make_fuzz_seeds" "$corpus"
for cases in "$here"/regressions/*/; do
  [ -d "$cases" ] || continue
  harness=$(basename "$cases")
  mkdir -p "$corpus/$harness"
  cp -f "$cases"* "$corpus/$harness/" 2>/dev/null || true
done
