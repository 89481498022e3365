#!/usr/bin/env bash
# The engine's layers, checked on the sources: a file includes headers of its
# own folder and of the folders below it, by bare name, never one of a folder
# above and never by a path into another folder. The build enforces the same
# through the include directories; this names the offending line. Both
# forms of include are read: <header.h> finds engine headers as well.
set -euo pipefail
# The engine folder checked: the one given, else the script's own.
engine=$(cd "${1:-$(dirname "$0")}" && pwd)

# What each folder may include from.
declare -A allowed=(
  [areafile]="areafile"
  [base]="base areafile"
  [lists]="lists base areafile"
  [media]="media archives base areafile"
  [archives]="archives media base areafile"
  [run]="run lists media archives base areafile"
)

faults=0
for folder in "${!allowed[@]}"; do
  # Every include of the folder's files in one reading: FILE:LINE:HEADER.
  # (One grep a folder rather than a process or two an include: the check
  # runs beside the whole suite and must not cost more than it reads.)
  while IFS=: read -r file line header; do
    where="engine/$folder/${file##*/}:$line"
    case $header in
      ../* | */../* | ./*)
        echo "$where: \"$header\" climbs out of its folder"; faults=$((faults + 1)); continue ;;
      */*)
        if [ -n "${allowed[${header%%/*}]+set}" ]; then
          echo "$where: \"$header\": engine headers are included by bare name"
          faults=$((faults + 1))
        fi
        continue ;;
    esac
    for owner in "${!allowed[@]}"; do
      [ -e "$engine/$owner/$header" ] || continue
      if [[ " ${allowed[$folder]} " != *" $owner "* ]]; then
        echo "$where: \"$header\" belongs to $owner/, which $folder/ does not build on"
        faults=$((faults + 1))
      fi
    done
  done < <(shopt -s nullglob
           files=("$engine/$folder"/*.h "$engine/$folder"/*.cpp)
           [ ${#files[@]} -gt 0 ] || exit 0
           grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${files[@]}" |
             sed -E 's/^([^:]*):([0-9]+):[^"<]*["<]([^">]*)[">].*/\1:\2:\3/' || true)
done

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the engine's layers"
  exit 1
fi
echo "engine layers: every include goes down"
