#!/usr/bin/env bash
# Checks the floors of the code: a file under src/ includes only headers of its own
# floor and the floors below it.
#   platform  (0)  knows no game
#   world     (1)  records, tables and their queries
#   space, fleets, trade, missions, onfoot, dialogue, quests, handheld, casino  (2)
#   loops     (3)  the flight and base loops, which compose the subsystems
#   shell     (4)  program entry, menus, the game driver
# Usage: check-floors.sh [source folder]   (default: the repository's src/)
# Prints every upward include and exits 1 when there is one.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

floor_of() {
    case "$1" in
        platform) echo 0 ;;
        world) echo 1 ;;
        space | fleets | trade | missions | onfoot | dialogue | quests | handheld | casino) echo 2 ;;
        loops) echo 3 ;;
        shell) echo 4 ;;
        *) echo -1 ;;
    esac
}

status=0
while IFS= read -r file; do
    folder=${file#"$src"/}
    folder=${folder%%/*}
    own=$(floor_of "$folder")
    if [ "$own" -lt 0 ]; then
        echo "$file: lies in no floor (folder '$folder')"
        status=1
        continue
    fi
    while IFS= read -r line; do
        number=${line%%:*}
        target=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]+"([^/"]+)\/.*/\1/' <<<"$line")
        floor=$(floor_of "$target")
        if [ "$floor" -gt "$own" ]; then
            echo "$file:$number: includes a header of $target, a higher floor than $folder"
            status=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' "$file" || true)
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ "$status" -eq 0 ]; then echo "Every include keeps to its floor."; fi
exit "$status"
