#!/usr/bin/env bash
# Lists the places that write the tag of a person picked up in space bare. The
# crew of a ship is tagged CrewTagBase + its faction and the hired wingman
# WingmanTag; world/spaceobjects.h names both, with the queries on them
# (CrewTag, CrewTagFaction, IsShipCrewTag), and every other place asks there.
#
# A tag is a name ending in Tag or tag, or a MissionSlot (either case), which
# an ejected pilot and a rescued person carry their tag in. It catches, outside
# world/spaceobjects.h:
#   - a tag compared with a bare number 200..250, either side of the comparison,
#     or added to or taken from one (tag - 200);
#   - a tag given a value with such a number in it (Tag = 200 + faction);
#   - a case label 200..250 of a switch over a tag;
#   - the same with a constant of its own for them: one that a const, constexpr
#     or #define line defines as 200..250, or as CrewTagBase or WingmanTag
#     (RescuedPilotTag = 250, FirstFactionSlot = 200);
#   - a tag put in order with CrewTagBase or WingmanTag themselves
#     (tag > CrewTagBase, WingmanTag >= tag): which tags are a crew's, or a
#     rescued person's, is the queries' to say (IsShipCrewTag,
#     IsRescuedPersonTag). A tag compared for equality with WingmanTag is the
#     wingman named, and passes.
# Two codes of the world share the values and mean something else, so a tag
# compared with them is no crew's: NoShipTag (world/characters.h, a person
# aboard no ship) and QuestShipTagBase (world/questrecords.h, quest ship j flies
# with MissionTag QuestShipTagBase + j). A number that is no tag's (a commodity
# 250, a mission number 200 + q, an item code) is not caught.
#
# It reads line by line: a comparison broken over two lines is not caught.
#
# Usage: scripts/find-bare-crew-tags.sh [FOLDER]  (default: src/)
#   Prints "file:line: text" for each place, from inside the folder, and their
#   count to standard error; exits 1 when it found any.
set -euo pipefail

folder=${1:-"$(dirname "$0")/../src"}
[ -d "$folder" ] || { echo "find-bare-crew-tags: no folder $folder" >&2; exit 2; }
cd "$folder"

home=./world/spaceobjects.h
others='NoShipTag|QuestShipTagBase'
value='(2[0-4][0-9]|250|CrewTagBase|WingmanTag)'
# The constants of their own: every name a const, constexpr or #define line
# outside the tags' home gives one of their values.
owned=$(find . \( -name '*.cpp' -o -name '*.h' \) ! -path "$home" -print0 | xargs -0 cat |
        grep -E '^[[:space:]]*(#define|(static[[:space:]]+|inline[[:space:]]+)*const(expr)?[[:space:]])' |
        grep -oE "\\b[A-Za-z_][A-Za-z_0-9]*([[:space:]]*=[[:space:]]*|[[:space:]]+)${value}[[:space:]]*([,;]|$)" |
        sed -E 's/^([A-Za-z_0-9]+).*/\1/' | grep -vxE "define|${others}" |
        LC_ALL=C sort -u | paste -sd'|' || true)

found=$(find . \( -name '*.cpp' -o -name '*.h' \) ! -path "$home" -print0 | LC_ALL=C sort -z |
        xargs -0 awk -v owned="$owned" -v others="$others" '
    function trimmed(s) { sub(/^[[:space:]]+/, "", s); sub(/[[:space:]]+$/, "", s); return s }
    BEGIN {
        tag = "[A-Za-z_0-9]*(Tag|tag|MissionSlot|missionSlot)"
        number = "(2[0-4][0-9]|250)"
        code = owned == "" ? number : "(" number "|" owned ")"
        op = "(==|!=|<=|>=|<|>|-|\\+)"
        # Either side of a comparison or a sum, the tag may be a field or a call.
        paired = tag "\\)?[[:space:]]*" op "[[:space:]]*(static_cast<[a-z0-9_]+>\\()?" code "([^A-Za-z_0-9]|$)|" \
                 "(^|[^A-Za-z_0-9])" code "[[:space:]]*" op "[[:space:]]*[]A-Za-z_0-9.>[()-]*" tag "([^A-Za-z_0-9]|$)"
        given = tag "[[:space:]]*=[^=;]*[^A-Za-z_0-9]" code "([^A-Za-z_0-9]|$)"
        named = "(CrewTagBase|WingmanTag)"
        order = "(<=|>=|<|>)"
        ordered = tag "\\)?[[:space:]]*" order "[[:space:]]*" named "([^A-Za-z_0-9]|$)|" \
                  "(^|[^A-Za-z_0-9])" named "[[:space:]]*" order "[[:space:]]*[]A-Za-z_0-9.>[()-]*" tag "([^A-Za-z_0-9]|$)"
        label = "^[[:space:]]*case[[:space:]]+" code "[[:space:]]*:"
    }
    FNR == 1 { overTag = 0 }
    {
        text = $0
        if (text ~ /^[[:space:]]*\/\//) next
        sub(/[[:space:]]*\/\/.*$/, "", text)
        # Most lines name no tag and lie in no switch over one: they are passed at once.
        tagged = text ~ /(Tag|tag|MissionSlot|missionSlot)/
        if (tagged && text ~ ("switch[[:space:]]*\\([^)]*" tag "\\)")) overTag = 1
        else if (text ~ /^}/) overTag = 0
        if (!tagged && !overTag) next
        defined = text ~ ("(^|[^A-Za-z_0-9])(" others ")[[:space:]]*=")
        if (!defined && (text ~ paired || text ~ given || text ~ ordered || (overTag && text ~ label))) {
            name = FILENAME
            sub(/^\.\//, "", name)
            printf "%s:%d: %s\n", name, FNR, trimmed($0)
        }
    }' || true)
if [ -z "$found" ]; then
    echo "0 places write a rescued person's tag bare" >&2
    exit 0
fi
printf '%s\n' "$found"
echo "$(printf '%s\n' "$found" | wc -l) places write a rescued person's tag bare; ask world/spaceobjects.h (CrewTag, CrewTagFaction, IsShipCrewTag, IsRescuedPersonTag, WingmanTag)" >&2
exit 1
