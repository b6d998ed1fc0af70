#!/usr/bin/env bash
# Lists every hook the headers of a folder declare, as a C++ include for the
# check that the fillers leave none empty (tests/loops/hookfillers_test.cpp):
#   a hook record: a global (`extern XRecord X;`) of a struct type with a
#                  function pointer among its members;
#   a lone hook:   a function pointer global (`extern R (*X)(...);`, or a global of
#                  a function pointer type a `using` names).
# Seams are lone hooks too, and start filled with the game's own routine. The
# taps, which stay empty in the game by design, are named one a line in the taps
# file (# starts a comment) and listed apart, so that a new function pointer is
# checked unless someone says it is a tap.
#
# Usage: scripts/list-hooks.sh FOLDER MACRO TAPS_FILE [OUTPUT]
#   Writes (to OUTPUT, or standard output) the includes of the headers that declare them, then
#   `#define MACRO(RECORD, HOOK, TAP)` expanding to RECORD(name), HOOK(name) and
#   TAP(name) for each. Exits 1 when a tap of the file is declared nowhere.
set -euo pipefail

[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "usage: list-hooks.sh FOLDER MACRO TAPS_FILE [OUTPUT]" >&2; exit 2; }
folder=$1 macro=$2 tapsFile=$3 output=${4:-}
[ -d "$folder" ] || { echo "list-hooks: no folder $folder" >&2; exit 2; }
[ -z "$output" ] || output=$(realpath -m "$output")
taps=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$tapsFile" | grep -v '^$' || true)

cd "$folder"
mapfile -t headers < <(find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort)
[ ${#headers[@]} -gt 0 ] || { echo "list-hooks: no headers in $folder" >&2; exit 2; }

# One "kind<TAB>name<TAB>header" line a hook. The first pass learns the struct
# types that hold a function pointer and the function pointer types; the second
# finds the globals of those types and the function pointer globals.
found=$(awk -v headerCount=${#headers[@]} '
    FNR == 1 { struct = ""; file++ }
    file <= headerCount {
        if (match($0, /^[[:space:]]*struct[[:space:]]+[A-Za-z_0-9]+[[:space:]]*\{/)) {
            struct = $0
            sub(/^[[:space:]]*struct[[:space:]]+/, "", struct)
            sub(/[^A-Za-z_0-9].*/, "", struct)
        } else if (struct != "" && $0 ~ /^[[:space:]]*\};/) {
            struct = ""
        } else if (struct != "" && $0 ~ /\([[:space:]]*\*[[:space:]]*[A-Za-z_0-9]+[[:space:]]*\)[[:space:]]*\(/) {
            recordType[struct] = 1
        }
        if (match($0, /^[[:space:]]*using[[:space:]]+[A-Za-z_0-9]+[[:space:]]*=.*\([[:space:]]*\*[[:space:]]*\)/)) {
            alias = $0
            sub(/^[[:space:]]*using[[:space:]]+/, "", alias)
            sub(/[^A-Za-z_0-9].*/, "", alias)
            pointerType[alias] = 1
        }
        next
    }
    /^[[:space:]]*extern[[:space:]]/ {
        line = $0
        sub(/\/\/.*/, "", line)
        if (match(line, /\([[:space:]]*\*[[:space:]]*[A-Za-z_0-9]+[[:space:]]*\)[[:space:]]*\(/)) {
            name = substr(line, RSTART, RLENGTH)
            gsub(/[^A-Za-z_0-9]/, "", name)
            print "hook\t" name "\t" FILENAME
        } else if (match(line, /^[[:space:]]*extern[[:space:]]+[A-Za-z_0-9]+[[:space:]]+[A-Za-z_0-9]+[[:space:]]*;/)) {
            split(line, word, /[[:space:];]+/)
            n = word[1] == "" ? 2 : 1
            type = word[n + 1]
            name = word[n + 2]
            if (type in recordType) print "record\t" name "\t" FILENAME
            else if (type in pointerType) print "hook\t" name "\t" FILENAME
        }
    }
' "${headers[@]}" "${headers[@]}" | LC_ALL=C sort -t $'\t' -k1,1r -k2,2)

if [ -n "$output" ]; then
    # Written whole or not at all, so that a build that failed here runs it again.
    exec > "$output.part"
fi

status=0
for tap in $taps; do
    if ! printf '%s\n' "$found" | grep -q $'^hook\t'"$tap"$'\t'; then
        echo "list-hooks: the tap $tap is declared nowhere in $folder" >&2
        status=1
    fi
done

echo "// Every hook of the headers of $(basename "$(pwd)")/, found by scripts/list-hooks.sh: made by the build."
printf '%s\n' "$found" | cut -f3 | LC_ALL=C sort -u | sed 's/.*/#include "&"/'
echo
echo "#define $macro(RECORD, HOOK, TAP) \\"
printf '%s\n' "$found" | while IFS=$'\t' read -r kind name header; do
    if [ "$kind" = record ]; then
        echo "    RECORD($name) \\"
    elif printf '%s\n' "$taps" | grep -qx "$name"; then
        echo "    TAP($name) \\"
    else
        echo "    HOOK($name) \\"
    fi
done
echo
[ -z "$output" ] || [ $status -ne 0 ] || mv "$output.part" "$output"
exit $status
