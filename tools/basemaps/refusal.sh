#!/bin/bash
# A map with a fault is refused: nothing is written, and the fault is named by its cell.
tool=$1
maps=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$(ls "$maps"/*.txt | head -1)
n=$(basename "$source" .txt)
# Kind 'Z' in the top-left cell: the first line after "@kinds" gets a 'Z' in column 1.
awk 'done == 0 && previous == "@kinds" { $0 = "Z" substr($0, 2); done = 1 } { print; previous = $0 }' \
  "$source" > "$work/broken.txt"
if "$tool" pack "$n" "$work/broken.txt" "$work/out.bas" 2> "$work/errors"; then
  echo "a broken map was packed"; exit 1
fi
[ ! -e "$work/out.bas" ] || { echo "a refused map was written"; exit 1; }
grep -q "1,1: rule 2: kind Z" "$work/errors" || { cat "$work/errors"; echo "the fault was not named"; exit 1; }
