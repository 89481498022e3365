#!/usr/bin/env bash
# A build that lacks one of its programs or test suites must fail to
# configure, never leave the piece out and stay green. A copy of the source
# tree is configured once whole, then once without each piece in turn.
#   missing_piece_test.sh <source dir> <C compiler> <C++ compiler>
set -euo pipefail
source_dir=$1
c_compiler=$2
cxx_compiler=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/src
build=$scratch/build
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -

configure() {
  cmake -S "$tree" -B "$build" -DCMAKE_C_COMPILER="$c_compiler" -DCMAKE_CXX_COMPILER="$cxx_compiler" \
    -DZARNO_BENCH=OFF -DZARNO_FUZZ=OFF -DZARNO_SANITIZE=OFF >"$scratch/output" 2>&1
}

if ! configure; then
  echo "the whole tree does not configure:"
  tail -n 20 "$scratch/output"
  exit 1
fi

# Each row: what it is, then the paths (globs below the tree) that go.
pieces=(
  "the sample BBS program|sample"
  "the engine program's main|engine/run/main.cpp"
  "the end-to-end tests|tests/e2e/*_test.cpp"
  "the test support library|tests/support"
  "the comment editor's tests|comment/tests"
  "the tree-delete tool's tests|tools/dirpurge/*_test.cpp"
  "the tests of working in a tree others own|platform/tree/tests"
  "the message library's tests|msglib/src/*_test.cpp"
)
failures=0
for row in "${pieces[@]}"; do
  what=${row%%|*}
  pattern=${row#*|}
  aside=$scratch/aside
  mkdir -p "$aside"
  (cd "$tree" && for path in $pattern; do mkdir -p "$aside/$(dirname "$path")"; mv "$path" "$aside/$path"; done)
  if configure; then
    echo "configured without $what ($pattern)"
    failures=$((failures + 1))
  fi
  cp -a "$aside/." "$tree/"
  rm -rf "$aside"
done
[ "$failures" -eq 0 ] && echo "every missing piece failed the configuration"
exit "$failures"
