#!/usr/bin/env bash
# Builds the sample BBS in a temporary directory, runs the engine on it once
# with "-v -f -n 7 -S -t" and shows what the run changed.
#
#   sample/run-demo.sh [BUILD]    (uses BUILD, else BUILD_DIR, else build/)
#   KEEP=1 sample/run-demo.sh     keeps the tree and prints where it is
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-${BUILD_DIR:-$source_dir/build}}")
if [ ! -x "$build/bin/zarno" ] || [ ! -x "$build/bin/make_sample_bbs" ]; then
  cmake -S "$source_dir" -B "$build" >/dev/null
  cmake --build "$build" --target zarno make_sample_bbs -j"$(nproc)" >/dev/null
fi

demo=$(mktemp -d "${TMPDIR:-/tmp}/zarno-demo-XXXXXX")
before=$(mktemp -d "${TMPDIR:-/tmp}/zarno-demo-before-XXXXXX")
cleanup() {
  rm -rf "$before"
  if [ -n "${KEEP:-}" ]; then echo "tree kept in $demo"; else rm -rf "$demo"; fi
}
trap cleanup EXIT

echo "== making the sample BBS"
"$build/bin/make_sample_bbs" "$demo"
cp -a "$demo/." "$before/"

echo "== zarno -v -f -n 7 -S -t   (BBS tree: $demo, drive D:)"
status=0
(
  cd "$demo"
  USER_INI="$demo/user.ini" TMP="$demo/tmp" ZARNO_DRIVE_D="$demo" \
    "$build/bin/zarno" -v -f -n 7 -S -t </dev/null
) || status=$?
echo "== exit status $status"

echo
echo "== files added, removed or changed"
(cd "$before" && find . -type f | sort) >"$before.list"
(cd "$demo" && find . -type f | sort) >"$demo.list"
diff "$before.list" "$demo.list" | sed -n 's/^> /  new      /p; s/^< /  removed  /p' || true
rm -f "$before.list" "$demo.list"
(cd "$before" && find . -type f) | sort | while read -r f; do
  if [ -f "$demo/$f" ] && ! cmp -s "$before/$f" "$demo/$f"; then echo "  changed  $f"; fi
done

echo
echo "== each files.bbs against the backup the run made of it"
find "$demo" -iname '*.bak' | sort | while read -r bak; do
  base=${bak%.*}
  list=$(find "$(dirname "$bak")" -maxdepth 1 -iname "$(basename "$base").bbs" | head -1)
  [ -n "$list" ] || continue
  echo "-- ${list#"$demo"/}"
  diff -u --label before --label after <(tr -d '\r' <"$bak") <(tr -d '\r' <"$list") || true
done

for text in lists/FULL.LST lists/NEW.LST lists/SPEC.LST lists/TOP.LST virus.log; do
  if [ -f "$demo/$text" ]; then
    echo
    echo "== $text"
    tr -d '\r' <"$demo/$text"
  fi
done
exit "$status"
