#!/usr/bin/env bash
# Runs a names check on one of the fixture trees beside this script and passes
# when the check fails with exactly the faults the fixture's expected.txt lists:
# the unit names check on constant, header, shared, inline and namespace, the check of the fighter
# rule written bare on fighter, the check of the named rules written out again on writtenout,
# the check of the rescued people's tags written bare on crewtags, the check of
# the globals that neither list of a game's state names on globals.
# Usage: run-fixture.sh constant|header|shared|inline|namespace|fighter|writtenout|crewtags|globals
set -uo pipefail
cd "$(dirname "$0")"
fixture=$1
check=../../scripts/find-unit-names.sh
[ "$fixture" != fighter ] || check=../../scripts/find-bare-fighter-rule.sh
[ "$fixture" != writtenout ] || check=../../scripts/find-written-out-rules.sh
[ "$fixture" != crewtags ] || check=../../scripts/find-bare-crew-tags.sh
[ "$fixture" != globals ] || check=../../scripts/find-unlisted-globals.sh
out=$(bash "$check" "$fixture")
status=$?
printf '%s\n' "$out"
[ "$status" -ne 77 ] || exit 77
if [ "$status" -ne 1 ]; then
    echo "The check ended with status $status, not 1."
    exit 1
fi
diff "$fixture/expected.txt" <(printf '%s\n' "$out")
