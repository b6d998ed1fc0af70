#!/bin/bash
# Every map source packs to the committed assets/data/<n>.bas, unpacks, and packs
# again to the same bytes.
set -e
tool=$1
maps=$2
assets=$(cd "$maps/../../../assets/data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for source in "$maps"/*.txt; do
  n=$(basename "$source" .txt)
  "$tool" pack "$n" "$source" "$work/$n.bas"
  cmp "$work/$n.bas" "$assets/$n.bas" || { echo "assets/data/$n.bas is not the packed $source"; exit 1; }
  "$tool" unpack "$n" "$work/$n.bas" "$work/$n.txt"
  "$tool" pack "$n" "$work/$n.txt" "$work/again.bas"
  cmp "$work/$n.bas" "$work/again.bas"
  "$tool" check "$n" "$assets/$n.bas"
done
