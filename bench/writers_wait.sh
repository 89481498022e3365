#!/usr/bin/env bash
# What keeping the BBS's writers' lines costs a run, as the BBS's user and
# when a files.bbs is held open for writing.
#
#   bench/writers_wait.sh [-r RUNS] [-b BUILD] [-w DIR] [AREASxFILES]
#
# The size defaults to 50x100. Two trees of that size are made with
# scale_tree: one the engine works as root (the normal path), one it works
# as the BBS's user nobody:nogroup while every files.bbs belongs to another
# user of the group (daemon, mode 0664; written in place, watched). Printed:
# the median wall seconds of each path with nobody writing, and of each path
# while another process (of the engine's user) holds the first area's
# files.bbs open for writing; then whether the BBS's user's run costs at
# most twice the normal one plus a second, and whether a held files.bbs
# costs at most a second. Needs root, setpriv, the users nobody and daemon
# and the group nogroup, and a build with ZARNO_BENCH on (scale_tree).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
runs=3
build=build
work=${TMPDIR:-/tmp}/zarno-writers
while getopts "r:b:w:" option; do
  case $option in
    r) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    w) work=$OPTARG ;;
    *) sed -n '2,17p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
size=${1:-50x100}
areas=${size%x*}
files=${size#*x}

[ "$(id -u)" = 0 ] || { echo "writers_wait: needs root"; exit 1; }
cd "$source_dir"
cmake --build "$build" -j4 --target zarno scale_tree >/dev/null
bin=$(realpath "$build/bin")
rm -rf "$work"
mkdir -p "$work/bin"
chmod 755 "$work"
# The BBS's user must reach the programs: a copy every user may read.
cp "$bin/zarno" "$bin"/*.so "$work/bin/"
chmod -R a+rX "$work/bin"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# restore ROOT AS_USER: the pristine tree, handed to the BBS's user when asked.
restore() {
  "$bin/scale_tree" restore "$1"
  if [ "$2" = 1 ]; then
    chown -R nobody:nogroup "$1/tree"
    find "$1/tree" -name files.bbs -exec chown daemon:nogroup {} + -exec chmod 664 {} +
  fi
  sync
}

# one_run ROOT AS_USER HELD: wall seconds of one engine run.
one_run() {
  local root=$1 as_user=$2 held=$3 tree=$1/tree holder=""
  local run=(env USER_INI="$tree/user.ini" TMP="$tree/tmp" ZARNO_DRIVE_D="$tree" "$work/bin/zarno")
  local as=()
  [ "$as_user" = 1 ] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  if [ "$held" = 1 ]; then
    local list
    list=$(find "$tree" -name files.bbs | sort | head -1)
    "${as[@]}" sh -c 'exec 9>>"$1"; exec sleep 1000' holder "$list" &
    holder=$!
    sleep 0.2
  fi
  local start end
  start=$(date +%s.%N)
  (cd "$tree" && "${as[@]}" "${run[@]}" >/dev/null 2>&1) || { echo "writers_wait: the run failed"; exit 1; }
  end=$(date +%s.%N)
  if [ -n "$holder" ]; then
    kill "$holder"
    wait "$holder" 2>/dev/null || true
  fi
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}

# measure ROOT AS_USER HELD: the median of RUNS runs.
measure() {
  local times=""
  for _ in $(seq "$runs"); do
    restore "$1" "$2"
    times+="$(one_run "$1" "$2" "$3")"$'\n'
  done
  printf '%s' "$times" | median
}

"$bin/scale_tree" make "$work/normal" "$areas" "$files"
"$bin/scale_tree" make "$work/bbs_user" "$areas" "$files"
chown nobody:nogroup "$work/bbs_user"

normal=$(measure "$work/normal" 0 0)
as_user=$(measure "$work/bbs_user" 1 0)
normal_held=$(measure "$work/normal" 0 1)
as_user_held=$(measure "$work/bbs_user" 1 1)

printf '%-10s %-22s %9s\n' tree path seconds
printf '%-10s %-22s %9s\n' "$size" normal "$normal" "$size" "bbs user" "$as_user" \
  "$size" "normal, one held" "$normal_held" "$size" "bbs user, one held" "$as_user_held"
awk -v n="$normal" -v u="$as_user" -v nh="$normal_held" -v uh="$as_user_held" 'BEGIN {
  printf "bbs user within 2 x normal + 1 s: %s (%.2f <= %.2f)\n", (u <= 2 * n + 1) ? "yes" : "NO", u, 2 * n + 1
  printf "a held files.bbs costs at most 1 s: normal %s (+%.2f s), bbs user %s (+%.2f s)\n",
         (nh - n <= 1) ? "yes" : "NO", nh - n, (uh - u <= 1) ? "yes" : "NO", uh - u }'
rm -rf "$work"
