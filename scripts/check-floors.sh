#!/usr/bin/env bash
# Checks the floors of the code in one pass over the includes: a file under src/
# includes only headers of its own floor and the floors below it, and no two
# subsystem folders include each other both ways, save the pairs on the list.
#   platform  (1)  knows no game
#   world     (2)  records, tables and their queries
#   space, fleets, trade, missions, onfoot, dialogue, quests, handheld, casino  (3)
#   loops     (4)  the flight and base loops, which compose the subsystems
#   shell     (5)  program entry, menus, the game driver
# Usage: check-floors.sh [source folder] [list of allowed both-way pairs]
#   (defaults: the repository's src/ and floor-pairs.txt beside this script)
# Prints the matrix of includes between folders and every fault; exits 1 on a fault.
set -euo pipefail
here=$(dirname "$0")
src=${1:-"$here/../src"}
src=${src%/}
pairs=${2:-"$here/floor-pairs.txt"}
[ -r "$pairs" ] || { echo "error: cannot read the list of pairs $pairs"; exit 1; }
find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort |
    awk -v src="$src" -v pairs="$pairs" -f "$here/check-floors.awk"
