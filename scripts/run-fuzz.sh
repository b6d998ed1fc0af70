#!/usr/bin/env bash
# Runs a fuzz target for the given seconds: scripts/run-fuzz.sh FUZZ_BUILD_FOLDER
# SECONDS [TARGET]. TARGET market (the default) is seeded with a new game's
# market; save with a new game's save and the tests' save fixtures; bartender and companies with the shipped assets/data/bartender.txt and
# comps.txt.
# Exits 77 (a skipped test) when the fuzz targets have not been built.
set -euo pipefail
dir=$(cd "$1" 2>/dev/null && pwd) || { echo "No fuzz build in $1: run make fuzz-build"; exit 77; }
seconds=$2
target=${3:-market}
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$dir/${target}_fuzz" ] || { echo "No fuzz target ${target}_fuzz in $dir: run make fuzz-build"; exit 77; }
mkdir -p "$dir/$target-corpus" "$dir/$target-seeds"
case $target in
  market)
    [ -x "$dir/market_seed" ] || { echo "No market_seed in $dir: run make fuzz-build"; exit 77; }
    "$dir/market_seed" "$dir/market-seeds" ;;
  save)
    [ -x "$dir/save_seed" ] || { echo "No save_seed in $dir: run make fuzz-build"; exit 77; }
    "$dir/save_seed" "$dir/save-seeds" ;;
  bartender) cp "$root/assets/data/bartender.txt" "$dir/bartender-seeds/" ;;
  companies) cp "$root/assets/data/comps.txt" "$dir/companies-seeds/" ;;
esac
# A whole save holds the market's 1880 lines: its inputs may be long.
max_len=16384
[ "$target" = save ] && max_len=262144
# The corpus grows from run to run; findings are written into the build folder.
exec "$dir/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=$max_len -print_final_stats=1 \
  -artifact_prefix="$dir/$target-" "$dir/$target-corpus" "$dir/$target-seeds"
