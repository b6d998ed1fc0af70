#!/usr/bin/env bash
# Lists every variable of the game's library that no list names: the library's
# own symbol table gives each object it keeps in writable memory, the globals,
# the variables of a unit's unnamed namespace and the static locals alike.
# - A global is a game's state or the program's own: one of the two lists of
#   shell/gamestatelists.h names it.
# - A unit's own variable, or a static local, is named in scripts/unit-variables.txt
#   as the program's own, a cache the reset rebuilds (or that is checked against
#   what it caches before every read), or scratch written before every read. A
#   game's state is no unit's secret: it is declared in its unit's header and
#   listed in GAME_STATE_GLOBALS, so the reset puts it back with the rest.
# A constant (its declaration typed const), and a lone function pointer (a hook,
# a seam or a tap, the program's wiring), is no state and passes; their
# declarations are read with universal-ctags. A name of the list that the
# library no longer holds, or a kind the list does not know, is a fault too.
#
# Usage: scripts/find-unlisted-variables.sh LIBRARY [SOURCES [LIST]]
#   LIBRARY: the game's library as the plain build makes it, unit by unit
#   (build/libquorvane.a); SOURCES: the sources it was built from (default
#   src/); LIST: the list of the units' variables (default
#   scripts/unit-variables.txt). Prints one line a fault, and their count to
#   standard error; exits 1 when it found any, 77 when a tool it needs is
#   missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: find-unlisted-variables.sh LIBRARY [SOURCES [LIST]]" >&2; exit 2; }
library=$(realpath -m "$1")
sources=$(realpath -m "${2:-$here/../src}")
list=$(realpath -m "${3:-$here/unit-variables.txt}")
for tool in objdump ctags; do
    command -v "$tool" >/dev/null || { echo "find-unlisted-variables: $tool is missing" >&2; exit 77; }
done
[ -f "$library" ] || { echo "find-unlisted-variables: no library $library" >&2; exit 2; }
[ -f "$list" ] || { echo "find-unlisted-variables: no list $list" >&2; exit 2; }
lists=$sources/shell/gamestatelists.h
[ -f "$lists" ] || { echo "find-unlisted-variables: no $lists" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The objects in writable memory, one "unit<TAB>binding<TAB>name" line each: the
# unit is the archive member's source file, the binding l (the unit's own) or
# g/u (global), the name demangled and made short: no unnamed namespace, no
# template arguments, parameters or lambdas, so that a static local reads
# "Function::variable". What the compiler adds (guard variables, tables of
# virtual functions and of types) is left out, and so is what is written
# once at load (.data.rel.ro).
objdump -t -C "$library" |
    awk '/file format/ { unit = $1; sub(/\.o:$/, "", unit); next } { print unit "\t" $0 }' |
    sed -nE 's/^([^\t]+)\t[0-9a-f]+ ([lgu])[ a-zA-Z!]{5}O (\.(bss|data|tbss|tdata)(\.[^\t ]*)?)\t[0-9a-f]+ (.*)$/\1\t\2\t\3\t\6/p' |
    awk -F'\t' '$3 !~ /^\.data\.rel\.ro/ && $4 !~ /^(guard variable|vtable|typeinfo|VTT|construction vtable)/ {
        name = $4
        sub(/^\.hidden /, "", name)
        gsub(/\[abi:[a-z0-9]+\]/, "", name)
        gsub(/\(anonymous namespace\)::/, "", name)
        while (match(name, /[<({][^<>(){}]*[>)}]/)) name = substr(name, 1, RSTART - 1) substr(name, RSTART + RLENGTH)
        n = split(name, parts, "::")
        short = ""
        for (i = 1; i <= n; i++) {
            part = parts[i]
            sub(/ const$/, "", part)
            if (part == "" || part ~ /^operator/ || part ~ / /) continue
            short = short == "" ? part : short "::" part
        }
        print $1 "\t" ($2 == "l" ? "l" : "g") "\t" short
    }' | LC_ALL=C sort -u >"$work/objects"

# Every variable the sources declare, "name<TAB>typeref<TAB>scope<TAB>file".
(cd "$sources" && ctags --languages=C++ --kinds-C++=+lx --fields=+tK -x \
    --_xformat='%N	%K	%{typeref}	%{scope}	%F' -R .) |
    awk -F'\t' '$2 == "variable" || $2 == "externvar" || $2 == "local" { print $1 "\t" $3 "\t" $4 "\t" $5 }' \
    >"$work/declared"

# An object whose declaration says it is a constant or a function pointer: its
# name, and for a static local the function it lies in, matched in its own unit
# or a header (a template's statics are kept by the unit that uses it).
awk -F'\t' '
    FILENAME == ARGV[1] { key = $1; decl[key] = decl[key] "\n" $2 "\t" $3 "\t" $4; next }
    {
        n = split($3, parts, "::"); name = parts[n]; function_ = n > 1 ? parts[n - 1] : ""
        m = split(decl[name], lines, "\n"); wiring = 0
        for (i = 2; i <= m; i++) {
            split(lines[i], d, "\t"); file = d[3]; sub(/.*\//, "", file)
            if (file != $1 && file !~ /\.h$/) continue
            if (function_ != "" && index(d[2], function_) == 0) continue
            if (d[1] ~ /^typename:const / || d[1] ~ /\(\*\)/) wiring = 1
        }
        if (!wiring) print
    }' "$work/declared" "$work/objects" >"$work/state"

# The names of one list of gamestatelists.h.
listed() {
    awk -v list="$1" '
        $0 ~ "^#define " list "\\(X\\)" { inside = 1 }
        inside { print }
        inside && !/\\[[:space:]]*$/ { inside = 0 }
    ' "$lists" | grep -oE 'X\([A-Za-z_][A-Za-z_0-9]*\)' | sed -E 's/^X\((.*)\)$/\1/'
}
{ listed GAME_STATE_GLOBALS; listed PROGRAM_GLOBALS; } | LC_ALL=C sort -u >"$work/globals"

# The list of the units' variables: "kind unit variable why...", # comments.
awk '!/^[[:space:]]*(#|$)/ { print $1 "\t" $2 "\t" $3 }' "$list" >"$work/units"
listname=${list#"$(dirname "$(dirname "$list")")/"}

found=$(
    awk -F'\t' '$2 == "g" { print $3 "\t" $1 }' "$work/state" | LC_ALL=C sort -t $'\t' -k1,1 |
        LC_ALL=C join -t $'\t' -v 1 - "$work/globals" |
        awk -F'\t' '{ print $2 ": " $1 " is a global that neither list of shell/gamestatelists.h names: a game'"'"'s state (GAME_STATE_GLOBALS) or the program'"'"'s own (PROGRAM_GLOBALS)" }'
    awk -F'\t' -v listname="$listname" -v sources="$sources" '
        FILENAME == ARGV[1] { known[$2 "\t" $3] = $1; path[$2 "\t" $3] = $4; next }
        $2 == "l" {
            key = $1 "\t" $3; held[key] = 1
            if (!(key in known)) print $1 ": " $3 " is a unit'"'"'s variable that " listname " does not name"
        }
        END {
            for (key in known) {
                split(key, k, "\t")
                if (system("test -f \"" sources "/" path[key] "\"") != 0) print listname ": " path[key] " is no unit of the sources"
                else if (!(key in held)) print listname ": " k[2] " of " k[1] " is no variable of the library"
                else if (known[key] !~ /^(program|cache|scratch)$/) print listname ": " k[2] " of " k[1] " is of no kind it knows (" known[key] "): the program'"'"'s own (program), a cache or scratch"
            }
        }' <(awk -F'\t' '{ unit = $2; sub(/.*\//, "", unit); print $1 "\t" unit "\t" $3 "\t" $2 }' "$work/units") "$work/state"
)
found=$(printf '%s\n' "$found" | sed '/^$/d' | LC_ALL=C sort)
count=$(printf '%s' "$found" | grep -c . || true)
[ "$count" -eq 0 ] || printf '%s\n' "$found"
echo "find-unlisted-variables: $count found" >&2
[ "$count" -eq 0 ] || {
    echo "Name each variable where it belongs: a global in a list of shell/gamestatelists.h; a unit's own in $listname" >&2
    echo "as the program's own, a cache or scratch; a game's state in its unit's header and GAME_STATE_GLOBALS." >&2
    exit 1
}
