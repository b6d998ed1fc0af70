#!/usr/bin/env bash
# Runs a names check on one of the fixture trees beside this script and passes
# when the check fails with exactly the faults the fixture's expected.txt lists:
# the unit names check on constant, header, shared, inline and namespace, the check of the fighter
# rule written bare on fighter, the check of the named rules written out again on writtenout,
# the check of the rescued people's tags written bare on crewtags, the check of
# the globals that neither list of a game's state names on globals, the check of
# the library's variables that no list names on variables (its units compiled
# into a library of their own first, as the plain build compiles them).
# Usage: run-fixture.sh constant|header|shared|inline|namespace|fighter|writtenout|crewtags|globals|variables
set -uo pipefail
cd "$(dirname "$0")"
fixture=$1
check=../../scripts/find-unit-names.sh
[ "$fixture" != fighter ] || check=../../scripts/find-bare-fighter-rule.sh
[ "$fixture" != writtenout ] || check=../../scripts/find-written-out-rules.sh
[ "$fixture" != crewtags ] || check=../../scripts/find-bare-crew-tags.sh
[ "$fixture" != globals ] || check=../../scripts/find-unlisted-globals.sh
if [ "$fixture" = variables ]; then
    library=$(mktemp -d)
    trap 'rm -rf "$library"' EXIT
    for unit in "$fixture"/*/*.cpp; do
        g++ -std=c++20 -O2 -g1 -c "$unit" -o "$library/$(basename "$unit").o" || exit 1
    done
    ar rcs "$library/libfixture.a" "$library"/*.o
    out=$(bash ../../scripts/find-unlisted-variables.sh "$library/libfixture.a" "$fixture" "$fixture/unit-variables.txt")
else
    out=$(bash "$check" "$fixture")
fi
status=$?
printf '%s\n' "$out"
[ "$status" -ne 77 ] || exit 77
if [ "$status" -ne 1 ]; then
    echo "The check ended with status $status, not 1."
    exit 1
fi
diff "$fixture/expected.txt" <(printf '%s\n' "$out")
