#!/usr/bin/env bash
# Runs one test program whole, in one process, its cases in an order shuffled
# with a seed the run prints:
#   scripts/run-shuffled.sh [--time-limit SECONDS] PROGRAM [GTEST ARGUMENTS...]
# QV_TEST_SEED=N runs the order of seed N again (1..99999). A failure reruns each
# failing case alone: one that passes alone depends on what an earlier case left
# behind, and the seed gives the order that made it fail. The output shows each
# failing case's name and messages, the case that was running when the program
# died or ran out of time, and the seed; the exit status is non-zero when any
# case failed.
set -uo pipefail

limit=0
if [ "${1:-}" = "--time-limit" ]; then
    limit=$2
    shift 2
fi
program=$1
shift
name=$(basename "$program")
seed=${QV_TEST_SEED:-$(((RANDOM * 32768 + RANDOM) % 99999 + 1))}
work=$(mktemp -d "${TMPDIR:-/tmp}/$name-XXXXXX")
child=0
trap 'rm -rf "$work"' EXIT
# A stopped run stops the program too, so no test window outlives it.
trap '[ "$child" -gt 0 ] && kill -TERM "$child" 2>/dev/null; exit 143' TERM INT

# Runs the program with the seed and extra arguments, its whole output into a
# file; the time limit ends it with SIGABRT, so what it was doing shows.
run() {
    local log=$1
    shift
    local command=("$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_color=no "$@")
    if [ "$limit" -gt 0 ]; then command=(timeout --signal=ABRT --kill-after=10 "$limit" "${command[@]}"); fi
    "${command[@]}" >"$log" 2>&1 &
    child=$!
    wait "$child"
    local status=$?
    child=0
    return "$status"
}

# The cases that failed, one a line; a case that started and never ended (a
# crash, an abort, the time limit) counts as failed too.
failed_cases() {
    awk '{ name = $4; sub(/,$/, "", name) }
         /^\[ RUN      \] / { running = name }
         /^\[       OK \] |^\[  SKIPPED \] / { if (name == running) running = "" }
         /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { print name; if (name == running) running = "" }
         END { if (running != "") print running }' "$1" | sort -u
}

# The lines of one case, from its start to its end (or the end of the output).
case_lines() {
    awk -v name="$2" '$0 == "[ RUN      ] " name { show = 1 }
                      show { print }
                      show && / \([0-9]+ ms\)$/ { end = $4; sub(/,$/, "", end); if (end == name) show = 0 }' "$1" |
        head -n 300
}

echo "$name: order shuffled with seed $seed (again: QV_TEST_SEED=$seed, or $name --gtest_shuffle --gtest_random_seed=$seed)"
run "$work/run.log" "$@"
status=$?
failed=$(failed_cases "$work/run.log")

if [ "$status" -eq 0 ] && [ -z "$failed" ]; then
    grep -E '^\[==========\] .* ran\.|^\[  PASSED  \]|^\[  SKIPPED \] [0-9]+ test' "$work/run.log"
    echo "slowest cases:"
    grep -E '^\[       OK \] .* \([0-9]+ ms\)$' "$work/run.log" |
        sed -E 's/^\[       OK \] (.*) \(([0-9]+) ms\)$/\2 \1/' | sort -rn | head -n 5 |
        awk '{ printf "  %6d ms  %s\n", $1, $2 }'
    exit 0
fi

if [ -z "$failed" ]; then
    # Failed outside any case (start-up, a global fixture, the end of the program).
    echo "$name failed with status $status outside any test case; the end of its output:"
    tail -n 100 "$work/run.log"
    exit 1
fi

for case in $failed; do
    echo
    case_lines "$work/run.log" "$case"
done
if ! grep -q '^\[==========\] .* ran\.' "$work/run.log"; then
    echo
    if [ "$status" -eq 124 ]; then
        echo "$name ran out of its time limit of $limit s; the end of its output:"
    else
        echo "$name did not finish (status $status); the end of its output:"
    fi
    tail -n 40 "$work/run.log"
fi

# Each failing case again, alone in a process of its own (the first ten).
echo
echo "FAILED in $name with seed $seed:"
for case in $(echo "$failed" | head -n 10); do
    if run "$work/alone.log" --gtest_filter="$case"; then
        echo "  $case (passes when run alone: it depends on what an earlier case left behind)"
    else
        echo "  $case (fails when run alone too)"
    fi
done
exit 1
