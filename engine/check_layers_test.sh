#!/usr/bin/env bash
# The layer check itself: a copy of the engine with one include planted
# against the layers, in each form of include, must be named and fail.
set -euo pipefail
engine=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
for planted in '#include "list_text.h"' '#include <list_text.h>' '#  include <lists/list_text.h>'; do
  rm -rf "$scratch/engine"
  cp -r "$engine" "$scratch/engine"
  printf '%s\n' "$planted" >>"$scratch/engine/base/path_names.h"
  if output=$(bash "$engine/check_layers.sh" "$scratch/engine" 2>&1); then
    echo "not noticed: $planted"; failures=$((failures + 1))
  elif [[ $output != *"engine/base/path_names.h:"* ]]; then
    echo "noticed without naming the line: $planted"; echo "$output"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every planted include was named"
exit "$failures"
