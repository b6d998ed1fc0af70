#!/bin/bash
# The long road played lap after lap, each lap a new run of the test program, as
# the game starts: the first lap writes where it ended, and every later lap must
# end there too. Prints each lap's polls, saves and loads, and its memory: the
# peak and what was in use after each load.
#   scripts/soak.sh <build folder> <laps> [checked]
# "checked" runs the checked build's program without an X server (SDL's offscreen
# driver), as `make test-checked` does.
set -u
build=${1:?build folder}
laps=${2:-30}
checked=${3:-}
cd "$build" || exit 1
ends=$(mktemp -d)
trap 'rm -rf "$ends"' EXIT
export QV_SOAK_FIRST_END="$ends/first-end.txt" SDL_AUDIODRIVER=dummy
start=$(date +%s)
for ((lap = 1; lap <= laps; lap++)); do
    if [ "$checked" = checked ]; then
        out=$(env -u DISPLAY SDL_VIDEODRIVER=offscreen ./test_shell_road --gtest_filter='SoakRoad.*' 2>&1)
    else
        out=$(xvfb-run -a -s "-screen 0 1280x1024x24" ./test_shell_road --gtest_filter='SoakRoad.*' 2>&1)
    fi
    rc=$?
    echo "lap $lap ($(($(date +%s) - start)) s): $(grep -E '^The road|^Memory' <<<"$out" | tr '\n' ' ')"
    if [ $rc -ne 0 ]; then
        echo "$out" | tail -80
        echo "lap $lap failed"
        exit 1
    fi
done
echo "soak: $laps laps passed, each ending where the first did"
