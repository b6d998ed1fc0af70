#!/usr/bin/env bash
# Runs a fuzz target for the given seconds: scripts/run-fuzz.sh FUZZ_BUILD_FOLDER
# SECONDS [TARGET]. TARGET market (the default) is seeded with a new game's
# market; the exchange's snapshot with its index lines and first block; the
# text files read whole (bartender, companies, namelists, basepictures) with
# the shipped files; the rest with seeds fuzz_seeds makes
# from the shipped files (fuzz/fuzz_seeds.cpp says which); save, saveslot and applysave with
# a new game's save and the tests' save fixtures; scene and questevents with the
# sample quest's scenes and the scene fixtures of the tests.
# Exits 77 (a skipped test) when the fuzz targets have not been built.
set -euo pipefail
dir=$(cd "$1" 2>/dev/null && pwd) || { echo "No fuzz build in $1: run make fuzz-build"; exit 77; }
seconds=$2
target=${3:-market}
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/assets/data
[ -x "$dir/${target}_fuzz" ] || { echo "No fuzz target ${target}_fuzz in $dir: run make fuzz-build"; exit 77; }
mkdir -p "$dir/$target-corpus" "$dir/$target-seeds"
# A whole base map or pictures file is about 30 000 bytes.
max_len=16384
options=()
case $target in
  market)
    [ -x "$dir/market_seed" ] || { echo "No market_seed in $dir: run make fuzz-build"; exit 77; }
    "$dir/market_seed" "$dir/market-seeds" ;;
  save|saveslot|applysave)
    [ -x "$dir/save_seed" ] || { echo "No save_seed in $dir: run make fuzz-build"; exit 77; }
    mkdir -p "$dir/save-seeds"
    "$dir/save_seed" "$dir/save-seeds"
    if [ "$target" = applysave ]; then cp "$dir"/save-seeds/* "$dir/applysave-seeds/"; fi
    if [ "$target" = saveslot ]; then
      # The first byte names the slot.
      for seed in "$dir"/save-seeds/*; do printf '\003' | cat - "$seed" > "$dir/saveslot-seeds/${seed##*/}"; done
    fi
    # A whole save holds the market's 1880 lines: its inputs may be long.
    max_len=262144
    options+=(-dict="$root/fuzz/save.dict") ;;
  scene|questevents)
    # The event dispatch starts from the same scenes; the events follow a zero byte.
    [ -x "$dir/scene_seed" ] || { echo "No scene_seed in $dir: run make fuzz-build"; exit 77; }
    [ -x "$dir/fuzz_seeds" ] || { echo "No fuzz_seeds in $dir: run make fuzz-build"; exit 77; }
    "$dir/scene_seed" "$dir/$target-seeds"
    "$dir/fuzz_seeds" scene "$dir/$target-seeds" "$data" ;;
  snapshot)
    # A new game's index lines and first base's block, as the exchange takes
    # them; the first byte chooses the graph (commodity 5, local or index).
    [ -x "$dir/market_seed" ] || { echo "No market_seed in $dir: run make fuzz-build"; exit 77; }
    mkdir -p "$dir/market-seeds"
    "$dir/market_seed" "$dir/market-seeds"
    tail -c +3 "$dir/market-seeds/whole-market" | sed -n '1,80p' > "$dir/snapshot-lines"
    { printf '\205'; cat "$dir/snapshot-lines"; } > "$dir/snapshot-seeds/local-5"
    { printf '\005'; cat "$dir/snapshot-lines"; } > "$dir/snapshot-seeds/index-5" ;;
  bartender) cp "$data/bartender.txt" "$dir/bartender-seeds/" ;;
  companies) cp "$data/comps.txt" "$dir/companies-seeds/" ;;
  namelists)
    for list in ame chi ger rus ita fre; do cp "$data/$list"[123].txt "$dir/namelists-seeds/"; done
    cp "$data/adjects.txt" "$data/animals.txt" "$data/colors.txt" "$data/nouns.txt" "$data/suffix.txt" \
      "$dir/namelists-seeds/" ;;
  basepictures)
    # The first byte names the first of the four bases drawn.
    printf '\001' | cat - "$data/bases.txt" > "$dir/basepictures-seeds/bases-1"
    printf '\043' | cat - "$data/bases.txt" > "$dir/basepictures-seeds/bases-35"
    max_len=32768 ;;
  *)
    [ -x "$dir/fuzz_seeds" ] || { echo "No fuzz_seeds in $dir: run make fuzz-build"; exit 77; }
    "$dir/fuzz_seeds" "$target" "$dir/$target-seeds" "$data"
    case $target in basemap | scrambled) max_len=32768 ;; esac ;;
esac
# Inputs that once found a fault stay among the seeds, so every run tries them again.
for finding in "$root/fuzz/findings/$target"-*; do
  [ -f "$finding" ] && cp "$finding" "$dir/$target-seeds/"
done
# The corpus grows from run to run; findings are written into the build folder.
# A finding exits 1: libFuzzer's own code, 77, is what CTest takes for a skipped test.
exec "$dir/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -error_exitcode=1 -max_len="$max_len" -print_final_stats=1 "${options[@]}" \
  -artifact_prefix="$dir/$target-" "$dir/$target-corpus" "$dir/$target-seeds"
