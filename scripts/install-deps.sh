#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Only what is missing is installed, so running it again costs nothing.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
  libgl1-mesa-dev libgl1-mesa-dri libegl1 libxcomposite-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang libclang-rt-14-dev
  universal-ctags
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
