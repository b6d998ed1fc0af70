#!/usr/bin/env bash
# Runs the fuzz target of the market file for the given seconds, seeded with a
# new game's market: scripts/run-fuzz.sh FUZZ_BUILD_FOLDER SECONDS.
# Exits 77 (a skipped test) when the fuzz targets have not been built.
set -euo pipefail
dir=$(cd "$1" 2>/dev/null && pwd) || { echo "No fuzz build in $1: run make fuzz-build"; exit 77; }
seconds=$2
[ -x "$dir/market_fuzz" ] && [ -x "$dir/market_seed" ] || { echo "No fuzz targets in $dir: run make fuzz-build"; exit 77; }
mkdir -p "$dir/market-corpus" "$dir/market-seeds"
"$dir/market_seed" "$dir/market-seeds"
# The corpus grows from run to run; findings are written into the build folder.
exec "$dir/market_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$dir/" "$dir/market-corpus" "$dir/market-seeds"
