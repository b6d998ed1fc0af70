#!/usr/bin/env bash
# Runs the floor check on one of the fixture trees beside this script, with the
# fixture's own list of pairs, and passes when the check fails with exactly the
# faults the fixture's expected.txt lists.
# Usage: run-fixture.sh upward|bothway|shrinking
set -uo pipefail
cd "$(dirname "$0")"
fixture=$1
out=$(bash ../../scripts/check-floors.sh "$fixture" "$fixture/pairs.txt")
status=$?
printf '%s\n' "$out"
if [ "$status" -ne 1 ]; then
    echo "The check ended with status $status, not 1."
    exit 1
fi
diff "$fixture/expected.txt" <(grep '^error:' <<<"$out")
