#!/bin/bash
# Every ship layout source packs to the committed assets/data/<t>.shp, unpacks,
# and packs again to the same bytes; a layout with its airlock walled up grey is
# refused, naming the cell.
set -e
tool=$1
ships=$2
assets=$(cd "$ships/../../../assets/data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for source in "$ships"/*.txt; do
  t=$(basename "$source" .txt)
  "$tool" ship pack "$t" "$source" "$work/$t.shp"
  cmp "$work/$t.shp" "$assets/$t.shp" || { echo "assets/data/$t.shp is not the packed $source"; exit 1; }
  "$tool" ship unpack "$t" "$work/$t.shp" "$work/$t.txt"
  "$tool" ship pack "$t" "$work/$t.txt" "$work/again.shp"
  cmp "$work/$t.shp" "$work/again.shp"
  "$tool" ship check "$t" "$assets/$t.shp"
done
# Type 1's left airlock (layout cell 5, 12) in grey: refused by its cell.
awk 'BEGIN{layer=0} /^@/{layer++} {if (layer==2 && ++row==13) {$0=substr($0,1,4) "h" substr($0,6)} print}' \
  "$ships/1.txt" > "$work/broken.txt"
if "$tool" ship pack 1 "$work/broken.txt" "$work/broken.shp" 2> "$work/faults"; then
  echo "a broken layout was packed"; exit 1
fi
grep -q "5,12: rule 2" "$work/faults" || { cat "$work/faults"; exit 1; }
test ! -e "$work/broken.shp"
