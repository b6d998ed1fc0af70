#!/usr/bin/env bash
# Lists the fields of every struct the headers of a folder define, as C++ for the
# tests that read and change a game's whole state field by field
# (tests/support/gamestatedigest.cpp): for each struct a function
#   template <class Record, class Visit> requires std::same_as<std::remove_const_t<Record>, NameRecord>
#   void VisitRecordFields(Record& r, Visit&& visit) { visit("Field", r.Field); ... }
# in the order the struct declares them, after the includes of every header. A new field is read from the build that
# declares it. A struct template of types (MissionOfferRecord<Amount>) is read
# for each of its records; IndexedArray is a table, which the tests read as one,
# and left out.
#
# Usage: scripts/list-record-fields.sh FOLDER OUTPUT
# Needs universal-ctags; writes OUTPUT whole or not at all.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: list-record-fields.sh FOLDER OUTPUT" >&2; exit 2; }
folder=$1 output=$(realpath -m "$2")
[ -d "$folder" ] || { echo "list-record-fields: no folder $folder" >&2; exit 2; }
cd "$folder"
mapfile -t headers < <(find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort)

# "struct<TAB>field" in declaration order, by file and line.
fields=$(ctags --languages=C++ --kinds-C++=m --fields=+sn -x --_xformat='%{scope}	%N	%F	%n' "${headers[@]}" |
         awk -F'\t' '$1 != "" && $1 != "IndexedArray" && $1 !~ /__anon|::/' |
         LC_ALL=C sort -t $'\t' -k3,3 -k4,4n)

# The struct templates: a struct whose line follows a `template <` line.
templates=$(awk 'previous ~ /^template[[:space:]]*</ && match($0, /^struct[[:space:]]+[A-Za-z_0-9]+/) {
                     name = substr($0, RSTART, RLENGTH); sub(/^struct[[:space:]]+/, "", name); print name
                 } { previous = $0 }' "${headers[@]}" | LC_ALL=C sort -u | paste -sd' ' || true)

{
    echo "// Made by scripts/list-record-fields.sh from the headers of src/: do not edit."
    printf '#include "%s"\n' "${headers[@]}"
    printf '#include <concepts>\n#include <type_traits>\n\n'
    echo "// A record of a struct template of types."
    echo "template <class T, template <class...> class Template>"
    echo "constexpr bool IsRecordOf = false;"
    echo "template <template <class...> class Template, class... Types>"
    echo "constexpr bool IsRecordOf<Template<Types...>, Template> = true;"
    echo
    printf '%s\n' "$fields" | awk -F'\t' -v templates="$templates" '
        BEGIN { n = split(templates, list, " "); for (i = 1; i <= n; i++) isTemplate[list[i]] = 1 }
        $1 != current {
            if (current != "") print "}\n"
            current = $1
            print "template <class Record, class Visit>"
            if (current in isTemplate)
                print "    requires IsRecordOf<std::remove_const_t<Record>, " current ">"
            else
                print "    requires std::same_as<std::remove_const_t<Record>, " current ">"
            print "void VisitRecordFields(Record& r, Visit&& visit) {"
        }
        { print "    visit(\"" $2 "\", r." $2 ");" }
        END { if (current != "") print "}" }'
} > "$output.part"
mv "$output.part" "$output"
