#!/usr/bin/env bash
# Sorts the units of the game library (or of a test program) into batches that each
# compile as one file (a unity build), so the headers they share are read once a batch:
#   unity-groups.sh BATCH_SIZE HEADER_FOLDERS UNIT.cpp...
# prints "<batch> <unit>" a line, every unit once; batch "alone" compiles alone.
# Two units whose file-level names meet (a private helper, a constant, a type, an
# enumerator, a macro or a public function of the same name in both) never share
# a batch: together they would not compile, or worse, one would call the other's
# helper of that name. A unit compiles alone when one of its private names is a
# name of a header under HEADER_FOLDERS (folders parted by ';', as a CMake list;
# another unit of its batch could include
# that header), or when it includes the X11 headers, whose macros and types
# (None, Bool, KeyCode) the game's own names would meet. Units stay in the order
# given, so a batch holds neighbours, which share the most headers. The names
# come from universal-ctags; without it every unit compiles alone.
set -euo pipefail
size=$1
IFS=';' read -r -a headers <<<"$2"
shift 2
if ! command -v ctags-universal >/dev/null && ! ctags --version 2>/dev/null | grep -q Universal; then
    for unit in "$@"; do echo "alone $unit"; done
    exit 0
fi
ctags=ctags-universal
command -v "$ctags" >/dev/null || ctags=ctags
work=$(mktemp -d "${TMPDIR:-/tmp}/unity-groups-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The fields of a tag line (its kind is the fourth): its scope and whether it is
# file-static.
fields='{
    kind = $4; scope = ""; static = 0
    for (i = 5; i <= NF; i++) {
        if ($i ~ /^scope:/) scope = substr($i, 7)
        else if ($i == "file:") static = 1
    }
    # ctags takes a GoogleTest case (TEST_F(Suite, Name) { ... }) for a function
    # named by its macro; the class each one makes is named by its suite and case.
    top = kind != "namespace" && $1 !~ /^__anon/ && $1 !~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)$/ &&
          (scope == "" || scope ~ /^namespace:__anon[^:]*$/ || kind == "enumerator")
    private = scope ~ /^namespace:__anon/ || static || kind == "macro"
}'

# Every file-level name the headers declare.
find "${headers[@]}" -name '*.h' -print0 |
    xargs -0 "$ctags" -f - --languages=C++ --language-force=C++ --c++-kinds=+px --fields=+KZf --extras=-q |
    awk -F'\t' "$fields"' top { print $1 }' | sort -u >"$work/header-names"

# Every name each unit defines at file level: outside any class and function (a
# global, or in an unnamed namespace), or an enumerator, or a macro; one
# "unit<TAB>name" a line. A private one that a header declares too sends the unit
# to compile alone, and so does an include of X11.
"$ctags" -f - --languages=C++ --language-force=C++ --fields=+KZf --extras=-q "$@" |
    awk -F'\t' "$fields"' top { print $2 "\t" $1 "\t" private }' | sort -u >"$work/unit-names"
{
    awk -F'\t' 'NR == FNR { declared[$1] = 1; next } $3 == 1 && ($2 in declared) { print $1 }' \
        "$work/header-names" "$work/unit-names"
    grep -l -E '#include <(SDL_syswm\.h|X11/)' "$@" || true
} | sort -u >"$work/alone"

# Each unit goes to the first open batch with room whose units hold none of its
# names; a batch is closed once full, and batches before the last eight are closed
# too, so a batch keeps to units that stand near each other.
printf '%s\n' "$@" |
    awk -F'\t' -v size="$size" -v names="$work/unit-names" -v alone="$work/alone" '
        BEGIN {
            while ((getline line < names) > 0) {
                split(line, f, "\t")
                held[f[1]] = held[f[1]] SUBSEP f[2]
            }
            while ((getline line < alone) > 0) solo[line] = 1
            batches = 0
        }
        {
            unit = $0
            if (unit in solo) {
                print "alone", unit
                next
            }
            n = split(substr(held[unit], 2), mine, SUBSEP)
            chosen = -1
            for (b = (batches > 8 ? batches - 8 : 0); b < batches && chosen < 0; b++) {
                if (count[b] >= size) continue
                clash = 0
                for (k = 1; k <= n && !clash; k++) if ((b, mine[k]) in taken) clash = 1
                if (!clash) chosen = b
            }
            if (chosen < 0) chosen = batches++
            count[chosen]++
            for (k = 1; k <= n; k++) taken[chosen, mine[k]] = 1
            print chosen, unit
        }'
