#!/usr/bin/env bash
# Runs the unit names check on one of the fixture trees beside this script and
# passes when the check fails with exactly the faults the fixture's expected.txt
# lists.
# Usage: run-fixture.sh constant|header|shared|namespace
set -uo pipefail
cd "$(dirname "$0")"
fixture=$1
out=$(bash ../../scripts/find-unit-names.sh "$fixture")
status=$?
printf '%s\n' "$out"
[ "$status" -ne 77 ] || exit 77
if [ "$status" -ne 1 ]; then
    echo "The check ended with status $status, not 1."
    exit 1
fi
diff "$fixture/expected.txt" <(printf '%s\n' "$out")
