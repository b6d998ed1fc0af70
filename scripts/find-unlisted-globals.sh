#!/usr/bin/env bash
# Lists the globals that the headers of a folder declare and that neither list
# of shell/gamestatelists.h names: each global is a game's state, which every
# game starts afresh (GAME_STATE_GLOBALS), or the program's own, which one game
# hands on to the next (PROGRAM_GLOBALS). A global in neither would outlive the
# game that set it unseen, or be wiped when the program needs it. It also lists
# a name that both lists hold, and a name of a list that no header declares.
# scripts/list-globals.awk tells what a global is.
#
# Usage: scripts/find-unlisted-globals.sh [FOLDER]  (default: src/)
#   Prints "header: Name ..." or "shell/gamestatelists.h: Name ..." for each
#   fault, and their count to standard error; exits 1 when it found any.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-"$here/../src"}
[ -d "$folder" ] || { echo "find-unlisted-globals: no folder $folder" >&2; exit 2; }
cd "$folder"
lists=shell/gamestatelists.h
[ -f "$lists" ] || { echo "find-unlisted-globals: no $lists in $folder" >&2; exit 2; }

mapfile -t headers < <(find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort)
declared=$(awk -f "$here/list-globals.awk" "${headers[@]}" | LC_ALL=C sort -t $'\t' -k1,1)

# The names of one list: the X(Name) items from its #define to its last line.
listed() {
    awk -v list="$1" '
        $0 ~ "^#define " list "\\(X\\)" { inside = 1 }
        inside { print }
        inside && !/\\[[:space:]]*$/ { inside = 0 }
    ' "$lists" | grep -oE 'X\([A-Za-z_][A-Za-z_0-9]*\)' | sed -E 's/^X\((.*)\)$/\1/' | LC_ALL=C sort
}
game=$(listed GAME_STATE_GLOBALS)
program=$(listed PROGRAM_GLOBALS)

names=$(printf '%s\n%s\n' "$game" "$program" | LC_ALL=C sort -u)
found=$(
    join -t $'\t' -v 1 <(printf '%s\n' "$declared") <(printf '%s\n' "$names") |
        awk -F'\t' '{ print $2 ": " $1 " is neither a game'"'"'s state (GAME_STATE_GLOBALS) nor the program'"'"'s own (PROGRAM_GLOBALS)" }'
    { printf 'game %s\n' $game; printf 'program %s\n' $program; } |
        awk -v lists="$lists" '{ count[$2]++; kinds[$2] = kinds[$2] " " $1 }
            END { for (n in count) if (count[n] > 1)
                      print lists ": " n (kinds[n] ~ /game/ && kinds[n] ~ /program/ ? " is in both lists" : " is listed twice") }'
    LC_ALL=C comm -13 <(printf '%s\n' "$declared" | cut -f1 | LC_ALL=C sort -u) <(printf '%s\n' "$names") |
        sed "s|^|$lists: |; s|\$| is declared by no header|"
)
found=$(printf '%s\n' "$found" | sed '/^$/d' | LC_ALL=C sort)
count=$(printf '%s' "$found" | grep -c . || true)
[ "$count" -eq 0 ] || printf '%s\n' "$found"
echo "find-unlisted-globals: $count found" >&2
[ "$count" -eq 0 ] || { echo "Add each global to the list it belongs to in $lists." >&2; exit 1; }
