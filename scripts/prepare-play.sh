#!/usr/bin/env bash
# Prepares the folder the game runs in: its data files beside the folders it writes to.
# Files the player made there (options, saves, movies, own quests) are kept.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
play="${1:-play}"
mkdir -p "$play"
for d in graphics data sounds music quests; do
  mkdir -p "$play/$d"
  if [ -d "$here/assets/$d" ]; then
    cp -ru "$here/assets/$d/." "$play/$d/"
  fi
done
