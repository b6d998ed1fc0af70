#!/usr/bin/env bash
# Lists the places that write the line between fighters and capital ships bare.
# A ship class or type below FirstCapitalClass is a fighter's and lives in
# Fighters, any other a capital ship's in Capitals; IsFighterHull
# (world/shipclasses.h) is the one place that says so, and every other place
# asks it (or PlayerShipIsFighter, for the player's own ship).
#
# It catches a class or type (a name ending in Class or Type, either case)
# compared by order with 200 or 201, either side of the comparison, or with a
# constant of its own for the line (one defined as 200, 201, FirstCapitalClass
# or FirstCapitalClass - 1 anywhere in the folder: FirstCapitalType = 201), and
# any ordering comparison with FirstCapitalClass outside the helper. An equality
# (PlayerShipType == 201) names one class, not the line, and other numbers that
# happen to be 200 (a mission tag 200 + n, an item code, a fuse) are not read
# from a class, so neither is caught.
#
# Usage: scripts/find-bare-fighter-rule.sh [FOLDER]  (default: src/)
#   Prints "file:line: text" for each place, from inside the folder, and their
#   count to standard error; exits 1 when it found any.
set -euo pipefail

folder=${1:-"$(dirname "$0")/../src"}
[ -d "$folder" ] || { echo "find-bare-fighter-rule: no folder $folder" >&2; exit 2; }
cd "$folder"

order='(<=|>=|<|>)'
named='[A-Za-z_0-9]*(Class|class|Type|type)'
bareNumber="${named}\\b\\)?[[:space:]]*${order}[[:space:]]*20[01]\\b|\\b20[01][[:space:]]*${order}[[:space:]]*[]A-Za-z_0-9.>[()-]*(Class|class|Type|type)\\b"
# An ordering comparison with the constant, on either side, written as the code
# writes a comparison, with spaces around it: not a shift, and not the brackets
# of a template argument list.
constant="[[:space:]]${order}[[:space:]]*FirstCapitalClass\\b|\\bFirstCapitalClass([[:space:]]*-[[:space:]]*1)?[[:space:]]+${order}[[:space:]]"

# The constants of their own: every name a const, constexpr or #define line
# gives one of the line's values, FirstCapitalClass itself left to the rule above.
line='(20[01]|FirstCapitalClass([[:space:]]*-[[:space:]]*1)?)'
owned=$(find . \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat |
        grep -E '^[[:space:]]*(#define|(static[[:space:]]+|inline[[:space:]]+)*const(expr)?[[:space:]])' |
        grep -oE "\b[A-Za-z_][A-Za-z_0-9]*([[:space:]]*=[[:space:]]*|[[:space:]]+)${line}[[:space:]]*([,;]|$)" |
        sed -E 's/^([A-Za-z_0-9]+).*/\1/' | grep -vxE 'FirstCapitalClass|define' | LC_ALL=C sort -u | paste -sd'|' || true)
pattern="${bareNumber}|${constant}"
if [ -n "$owned" ]; then
    pattern+="|${named}\\b\\)?[[:space:]]*${order}[[:space:]]*(${owned})\\b|\\b(${owned})[[:space:]]*${order}[[:space:]]*[]A-Za-z_0-9.>[()-]*(Class|class|Type|type)\\b"
fi

found=$(find . \( -name '*.cpp' -o -name '*.h' \) -print0 | LC_ALL=C sort -z |
        xargs -0 grep -nE "$pattern" /dev/null |
        grep -vE '^[^:]*:[0-9]+:[[:space:]]*//' |
        grep -vE 'bool IsFighterHull\(' |
        sed -E 's|^\./||; s|^([^:]*:[0-9]+):[[:space:]]*|\1: |' || true)
if [ -z "$found" ]; then
    echo "0 places write the fighter rule bare" >&2
    exit 0
fi
printf '%s\n' "$found"
echo "$(printf '%s\n' "$found" | wc -l) places write the fighter rule bare; ask IsFighterHull (world/shipclasses.h)" >&2
exit 1
