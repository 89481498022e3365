#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sample need,
# but only those that are missing, so a second call costs nothing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtiff-dev libgif-dev
  libfltk1.3-dev libpng-dev xvfb xauth xterm xdotool
  zip unzip arj lhasa p7zip-full clamav
  time
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
