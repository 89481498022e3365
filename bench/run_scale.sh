#!/usr/bin/env bash
# The engine at the scale of a big BBS, measured against the floor program
# (floor.c: only the I/O the same nightly run needs).
#
#   bench/run_scale.sh [options] [AREASxFILES ...]
#
# Sizes default to 100x500 400x2000 1000x2498. For each size a tree is built
# once (scale_tree.cpp), and for each variant (the plain run and -f) the
# pristine state is restored before every run of the engine and of the floor.
# The floor's files.bbs (and full list) must equal the engine's, byte for
# byte, or the script stops. Printed per size and variant: the median wall
# times of floor and engine, their ratio, the engine's peak memory, its time
# per file, and what one fsync of a files.bbs costs per area here (the plain
# floor with and without it).
#
# Options:
#   -r RUNS      runs of each program per size and variant (default 3)
#   -v VARIANTS  "plain", "full" or "plain full" (default)
#   -b BUILD     build directory (default build); the programs are built first
#   -w DIR       where the trees are made (default $TMPDIR/zarno-scale)
#   -e DIR       measure the engine in DIR (a copy of an earlier build's bin/)
#   -k           keep the trees afterwards (rebuilding 1000x2498 takes minutes)
#   -S DIR       save the engine's outputs in DIR as the reference
#   -C DIR       compare the engine's outputs with the reference in DIR
# The engine's outputs are every files.bbs and, with -f, the full list with
# its run date masked; -S before a change and -C after it show that the
# change left the output as it was.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
runs=3
variants="plain full"
build=build
work=${TMPDIR:-/tmp}/zarno-scale
keep=0
save_ref=""
check_ref=""
engine_dir=""
while getopts "r:v:b:w:e:kS:C:" option; do
  case $option in
    r) runs=$OPTARG ;;
    v) variants=$OPTARG ;;
    b) build=$OPTARG ;;
    w) work=$OPTARG ;;
    e) engine_dir=$(realpath "$OPTARG") ;;
    k) keep=1 ;;
    S) save_ref=$(realpath -m "$OPTARG") ;;
    C) check_ref=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,30p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100x500 400x2000 1000x2498)

cd "$source_dir"
cmake --build "$build" -j4 --target zarno scale_tree scale_floor >/dev/null
bin=$(realpath "$build/bin")
engine=${engine_dir:-$bin}/zarno
[ -x /usr/bin/time ] || { echo "run_scale: needs /usr/bin/time (Debian package time)"; exit 1; }
mkdir -p "$work"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# run_timed OUT COMMAND...: wall seconds and peak KiB of one run into OUT.
run_timed() {
  local out=$1
  shift
  /usr/bin/time -f "%e %M" -o "$out" "$@" >/dev/null 2>"$out.err" || {
    echo "run_scale: '$*' failed:"
    cat "$out.err"
    exit 1
  }
}

engine_run() {
  local tree=$1 options=$2 out=$3
  (
    cd "$tree"
    export USER_INI=$tree/user.ini TMP=$tree/tmp ZARNO_DRIVE_D=$tree
    run_timed "$out" "$engine" $options
  )
}

# What a run left: every files.bbs, and the full list with its date masked.
collect() {
  local root=$1 dest=$2 with_list=$3
  rm -rf "$dest"
  "$bin/scale_tree" collect "$root" "$dest"
  if [ "$with_list" = 1 ]; then
    unzip -p "$root/tree/lists/FULL.ZIP" FULL.LST | sed 's/^\* on .*$/* on (date)/' >"$dest/FULL.LST"
  fi
}

printf '%-10s %-7s %9s %9s %6s %10s %9s %13s\n' tree variant floor_s engine_s ratio peak_MiB us/file fsync_ms/area
for size in "${sizes[@]}"; do
  areas=${size%x*}
  files=${size#*x}
  root=$work/$size
  if [ ! -f "$root/areas" ]; then
    rm -rf "$root"
    "$bin/scale_tree" make "$root" "$areas" "$files"
  fi
  tree=$root/tree
  for variant in $variants; do
    options=""
    floor_options="-s"
    with_list=0
    if [ "$variant" = full ]; then
      options="-f"
      floor_options="-s -f"
      with_list=1
    fi
    : >"$root/engine.times"
    : >"$root/floor.times"
    for run in $(seq "$runs"); do
      "$bin/scale_tree" restore "$root" && sync
      engine_run "$tree" "$options" "$root/t"
      cat "$root/t" >>"$root/engine.times"
      [ "$run" = 1 ] && collect "$root" "$root/out.engine" "$with_list"

      "$bin/scale_tree" restore "$root" && sync
      run_timed "$root/t" "$bin/scale_floor" $floor_options "$tree"
      cat "$root/t" >>"$root/floor.times"
      if [ "$run" = 1 ]; then
        collect "$root" "$root/out.floor" "$with_list"
        diff -rq "$root/out.engine" "$root/out.floor" || {
          echo "run_scale: the floor's output differs from the engine's ($size $variant)"
          exit 1
        }
      fi
    done
    engine_s=$(cut -d' ' -f1 "$root/engine.times" | median)
    floor_s=$(cut -d' ' -f1 "$root/floor.times" | median)
    peak_kib=$(cut -d' ' -f2 "$root/engine.times" | sort -n | tail -1)
    # The plain floor once more without syncing each files.bbs: the
    # difference is the price of the crash-safe replacement. (With -f the
    # packer's time varies more than that.)
    sync_cost="-"
    if [ "$variant" = plain ]; then
      : >"$root/unsynced.times"
      for run in $(seq "$runs"); do
        "$bin/scale_tree" restore "$root" && sync
        run_timed "$root/t" "$bin/scale_floor" "$tree"
        cat "$root/t" >>"$root/unsynced.times"
      done
      unsynced=$(cut -d' ' -f1 "$root/unsynced.times" | median)
      sync_cost=$(awk -v f="$floor_s" -v u="$unsynced" -v a="$areas" \
        'BEGIN { printf "%.2f", (f - u) * 1000 / a }')
    fi
    awk -v t="$size" -v v="$variant" -v f="$floor_s" -v e="$engine_s" -v p="$peak_kib" \
      -v n="$((areas * files))" -v c="$sync_cost" 'BEGIN {
        printf "%-10s %-7s %9.2f %9.2f %6.2f %10.1f %9.2f %13s\n",
               t, v, f, e, e / f, p / 1024, e * 1e6 / n, c }'

    reference_name=$size.$variant
    if [ -n "$save_ref" ]; then
      rm -rf "${save_ref:?}/$reference_name"
      mkdir -p "$save_ref"
      cp -r "$root/out.engine" "$save_ref/$reference_name"
    fi
    if [ -n "$check_ref" ]; then
      diff -rq "$check_ref/$reference_name" "$root/out.engine" || {
        echo "run_scale: the engine's output differs from the reference ($size $variant)"
        exit 1
      }
    fi
  done
  [ "$keep" = 1 ] || rm -rf "$root"
done
