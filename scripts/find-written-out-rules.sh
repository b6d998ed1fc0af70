#!/usr/bin/env bash
# Lists the places that write out again a small rule the game has named once, so
# that a change of the rule in its one place would leave them on the old one:
#   - Enter, keypad Enter and Space read held together: ConfirmKeyHeld
#     (platform/input.h);
#   - the player on foot and not on a base: AboardInFlight (world/gamestate.h);
#   - the range of the quest items' codes: IsQuestItem (world/items.h);
#   - a wait followed by the recording of a frame of the same length:
#     WaitAndRecordFrame (platform/movie.h);
#   - the screen presented, a 25 ms frame recorded, then waited:
#     FinishRecordedFrame (platform/movie.h);
#   - a key held in the poll of its press or of an auto-repeat: KeyPressRepeats
#     (platform/input.h);
#   - Enter, Space and a mouse button pressed so: ItemKeyPressed
#     (platform/dialogs.h);
#   - the mouse on the close box, as MouseIn's rectangle or as four comparisons:
#     MouseOnCloseBox (platform/dialogs.h).
#
# It reads line by line: a rule broken over several lines of one condition is
# not caught. A key cleared (KeyHeld[KeyEnter] = false) is not a read, and a
# frame that waits only unless the game quits, or records another length than
# it waited, is another rule.
#
# Usage: scripts/find-written-out-rules.sh [FOLDER]  (default: src/)
#   Prints "file:line: text (helper)" for each place, from inside the folder,
#   and their count to standard error; exits 1 when it found any.
set -euo pipefail

folder=${1:-"$(dirname "$0")/../src"}
[ -d "$folder" ] || { echo "find-written-out-rules: no folder $folder" >&2; exit 2; }
cd "$folder"

found=$(find . \( -name '*.cpp' -o -name '*.h' \) -print0 | LC_ALL=C sort -z | xargs -0 awk '
    function trimmed(s) { sub(/^[[:space:]]+/, "", s); sub(/[[:space:]]+$/, "", s); return s }
    function report(line, text, helper) {
        name = FILENAME
        sub(/^\.\//, "", name)
        printf "%s:%d: %s (%s)\n", name, line, trimmed(text), helper
    }
    # A read of the key: KeyHeld[key], Held(key) or AnyHeld({..., key, ...}), not
    # an assignment to it.
    function reads(text, key,    rest) {
        if (match(text, /AnyHeld\(\{[^}]*\}/) && substr(text, RSTART, RLENGTH) ~ ("[{ ]" key "[,}]")) return 1
        rest = text
        while (match(rest, "(KeyHeld\\[|Held\\()" key "[])]")) {
            rest = substr(rest, RSTART + RLENGTH)
            if (rest !~ /^[[:space:]]*=[^=]/) return 1
        }
        return 0
    }
    # PlayerOnFoot and !OnBase in one conjunction: between the same two ||.
    function aboard(text,    n, i, parts) {
        n = split(text, parts, /\|\|/)
        for (i = 1; i <= n; i++)
            if (parts[i] ~ /!OnBase([^A-Za-z_0-9]|$)/ && parts[i] ~ /(^|[^!A-Za-z_0-9])PlayerOnFoot([^A-Za-z_0-9]|$)/)
                return 1
        return 0
    }
    # The length a wait or a recording is given, without the cast to the wait.
    function length_of(text, call) {
        if (!match(text, "^[[:space:]]*" call "\\(.*\\);[[:space:]]*$")) return ""
        text = trimmed(text)
        sub("^" call "\\(", "", text)
        sub(/\);$/, "", text)
        if (match(text, /^static_cast<int16_t>\(.*\)$/)) text = substr(text, 22, length(text) - 22)
        return text
    }
    # The close box written out as four comparisons of a column and a row.
    function closebox(text) {
        return text ~ /[A-Za-z_]+[[:space:]]*>=[[:space:]]*76[[:space:]]*&&[[:space:]]*[A-Za-z_]+[[:space:]]*<=[[:space:]]*79[[:space:]]*&&[[:space:]]*[A-Za-z_]+[[:space:]]*>=[[:space:]]*0[[:space:]]*&&[[:space:]]*[A-Za-z_]+[[:space:]]*<=[[:space:]]*3([^0-9]|$)/
    }
    FNR == 1 { before = ""; beforeLine = 0; last = "" }
    {
        text = $0
        comment = text ~ /^[[:space:]]*\/\//
        if (!comment && reads(text, "KeyEnter") && reads(text, "KeyKeypadEnter") && reads(text, "KeySpace") &&
            text !~ /bool ConfirmKeyHeld\(/)
            report(FNR, text, "ConfirmKeyHeld")
        if (!comment && text !~ /bool AboardInFlight\(/ && aboard(text)) report(FNR, text, "AboardInFlight")
        if (!comment && text !~ /bool IsQuestItem\(/ &&
            (text ~ /[<>]=?[[:space:]]*FirstQuestItem|FirstQuestItem[[:space:]]*[<>]/ ||
             text ~ /(>=[[:space:]]*251|>[[:space:]]*250)[^0-9].*(<=[[:space:]]*254|<[[:space:]]*255)([^0-9]|$)/))
            report(FNR, text, "IsQuestItem")
        if (!comment && text ~ /KeyRepeat\[[^]]*\][[:space:]]*==[[:space:]]*0[[:space:]]*\|\|[[:space:]]*KeyRepeat\[[^]]*\][[:space:]]*==[[:space:]]*25/ &&
            text !~ /bool KeyPressRepeats\(/)
            report(FNR, text, "KeyPressRepeats")
        if (!comment && text ~ /KeyPressRepeats\(KeyEnter\)/ && text ~ /KeyPressRepeats\(KeySpace\)/ &&
            text ~ /KeyPressRepeats\(KeyAnyMouseButton\)/ && FILENAME !~ /platform\/dialogs\.cpp$/)
            report(FNR, text, "ItemKeyPressed")
        if (!comment && (text ~ /MouseIn\(76, 0, 79, 3\)/ || closebox(text)) && FILENAME !~ /platform\/dialogs\.cpp$/)
            report(FNR, text, "MouseOnCloseBox")
        recorded = length_of(text, "RecordMovieFrame")
        waited = length_of(last, "DelayMs")
        if (recorded != "" && recorded == waited && FILENAME !~ /platform\/movie\.cpp$/)
            report(FNR - 1, last, "WaitAndRecordFrame")
        if (length_of(text, "DelayMs") == "FrameMs" && length_of(last, "RecordMovieFrame") == "FrameMs" &&
            trimmed(before) == "PresentScreen();" && FILENAME !~ /platform\/movie\.cpp$/)
            report(FNR - 2, before, "FinishRecordedFrame")
        before = last
        last = text
    }' || true)
if [ -z "$found" ]; then
    echo "0 places write out a named rule again" >&2
    exit 0
fi
printf '%s\n' "$found"
echo "$(printf '%s\n' "$found" | wc -l) places write out a named rule again; call the helper named after each" >&2
exit 1
