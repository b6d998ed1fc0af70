#!/usr/bin/env bash
# Lists the file-level names of the .cpp units that are not theirs alone: a code
# has one home, in the header of the floor that owns it, and a unit's private
# names (an unnamed-namespace or static function or global, a constant, a type,
# an enumerator of a plain enum, a macro) are its own. It prints three faults:
#   constant  a constant that two or more units each define (one code, many homes);
#   header    a private name of a unit that a header also declares (a unit that
#             includes both would see two meanings);
#   shared    any other name that two or more units define at file level where
#             one of them is private (a type, a helper, a macro: compiled in one
#             batch they would meet, and a reader cannot tell which is meant);
#   inline    an inline helper that two or more units define (see the section of
#             inline helpers below).
# Public functions that two units both define are overloads declared in headers
# (the header check and the linker look after those); members, scoped
# enumerators and locals are left out, as their owner's name tells them apart.
#
# A constant or a type that two units define in the same named namespace is told
# too, by its qualified name (see "Codes in named namespaces" below).
#
# Usage: scripts/find-unit-names.sh [-H HEADER_FOLDER]... [FOLDER | UNIT.cpp...]
#   A folder gives its .cpp units and its headers (default: src/); -H adds the
#   headers of another folder. Prints "fault<TAB>name<TAB>where" lines, and a count
#   of each fault to standard error; exits 1 when it found any, 77 (a skip to
#   CTest) without Universal Ctags (Debian: universal-ctags).
set -euo pipefail

headerFolders=()
while getopts 'H:' option; do
    case $option in
        H) headerFolders+=("$OPTARG") ;;
        *) echo "usage: find-unit-names.sh [-H HEADER_FOLDER]... [FOLDER | UNIT.cpp...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$(dirname "$0")/../src"

units=()
for place in "$@"; do
    if [ -d "$place" ]; then
        mapfile -t -O ${#units[@]} units < <(find "$place" -name '*.cpp' | LC_ALL=C sort)
        headerFolders+=("$place")
    else
        units+=("$place")
    fi
done
[ ${#units[@]} -gt 0 ] || { echo "find-unit-names: no units in $*" >&2; exit 2; }
headers=()
if [ ${#headerFolders[@]} -gt 0 ]; then
    mapfile -t headers < <(find "${headerFolders[@]}" -name '*.h' | LC_ALL=C sort)
fi

ctags=$(command -v ctags-universal || command -v ctags || true)
[ -n "$ctags" ] || { echo "find-unit-names: needs Universal Ctags (universal-ctags)" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/unit-names-XXXXXX")
trap 'rm -rf "$work"' EXIT
# Each part of the check below exits 1 when it found faults; the script lists
# them all and then exits 1. Any other status is a failure of the check itself.
faulty=0
noteFaults() { [ "$1" -eq 1 ] || exit "$1"; faulty=1; }

# Every name a header declares at file scope, with its kind: as in
# find-shared-names.sh, prototypes and extern declarations included.
: >"$work/header-tags"
if [ ${#headers[@]} -gt 0 ]; then
    "$ctags" -f - --language-force=c++ --c++-kinds=+px --fields=+KnZ --extras=-q "${headers[@]}" >"$work/header-tags"
fi
"$ctags" -f - --language-force=c++ --fields=+KnZf --extras=-q "${units[@]}" >"$work/unit-tags"

awk -F'\t' '
    # Codes in named namespaces. A named namespace is open to every unit that names
    # it, so a constant or a type two units define in the same one is one code with
    # two homes, and compiled in one batch the two meet; the linker says nothing of
    # either. Such a name is told with the faults above, by its qualified name: a
    # constant as a constant, a type (or an enumerator of a plain enum, which lands
    # in the namespace) as shared. The same short name in another namespace is
    # another name. Unnamed namespaces inside a named one are part of it.
    # The named namespace of a scope, unnamed ones left out; empty for none.
    function namedNamespace(s,    n, parts, i, named) {
        if (s !~ /^namespace:/) return ""
        n = split(substr(s, 11), parts, "::")
        named = ""
        for (i = 1; i <= n; i++) if (parts[i] !~ /^__anon/) named = named (named == "" ? "" : "::") parts[i]
        return named
    }
    function noteNamespaced(fault, qualified, f, where) {
        if ((qualified, f) in namespacedSeen) return
        namespacedSeen[qualified, f] = 1; namespacedUnits[qualified]++
        if (!(qualified in namespacedFault)) namespacedFault[qualified] = fault
        namespacedWhere[qualified] = namespacedWhere[qualified] " " where
    }
    # Called for every tag of a unit as it is read. Enumerators wait for the end,
    # as ctags may list them before their enum.
    function readNamespacedCode(    ns, path) {
        if (kind == "enumerator") {
            if (scope !~ /^enum:/) return
            ne++; neName[ne] = name; nePath[ne] = substr(scope, 6); neFile[ne] = file; neWhere[ne] = file ":" line
            return
        }
        ns = namedNamespace(scope)
        if (ns == "") return
        if (kind == "enum") {
            path = substr(scope, 11) "::" name
            enumNamespace[file, path] = ns
            if (pattern ~ /enum[ \t]+(class|struct)[ \t]/) scopedNamespacedEnum[file, path] = 1
        }
        if (name ~ /^__anon/) return
        if (kind == "variable" && isConstant(pattern, name)) noteNamespaced("constant", ns "::" name, file, file ":" line)
        else if (kind ~ /^(enum|struct|class|union|typedef)$/) noteNamespaced("shared", ns "::" name, file, file ":" line)
    }
    # Prints the names defined in two units and adds them to the counts of their faults.
    function reportNamespacedCodes(    i, key, q) {
        for (i = 1; i <= ne; i++) {
            key = neFile[i] SUBSEP nePath[i]
            if (!(key in enumNamespace) || (key in scopedNamespacedEnum)) continue
            noteNamespaced("shared", enumNamespace[key] "::" neName[i], neFile[i], neWhere[i])
        }
        for (q in namespacedUnits) if (namespacedUnits[q] > 1) {
            if (namespacedFault[q] == "constant") constantFaults++
            else sharedFaults++
            print namespacedFault[q] "\t" q "\tdefined in" namespacedWhere[q]
        }
    }
    # name, file, pattern, then fields: a kind, line:, scope:, file: (static).
    function read(    i) {
        name = $1; file = $2; pattern = $3
        kind = ""; scope = ""; line = ""; static = 0
        for (i = 4; i <= NF; i++) {
            if ($i == "file:") static = 1
            else if ($i ~ /^line:/) line = substr($i, 6)
            else if ($i ~ /^scope:/) scope = substr($i, 7)
            else if ($i !~ /:/) kind = $i
        }
        sub(/^\/\^/, "", pattern); sub(/\$?\/;"$/, "", pattern)
        gsub(/\\\//, "/", pattern)
    }
    # A scope that is file level: none, or an unnamed namespace at file level.
    function fileLevel(s) { return s == "" || s ~ /^namespace:__anon[^:]*$/ }
    # A constant: a variable declared constexpr, or const itself (not a pointer
    # to const), and not extern. Only its own line is read.
    function isConstant(p, n,    before) {
        before = p
        sub("[^A-Za-z0-9_]" n "([^A-Za-z0-9_].*)?$", "", before)
        if (before ~ /(^|[^A-Za-z0-9_])extern[ \t]/) return 0
        if (before ~ /(^|[^A-Za-z0-9_])constexpr[ \t]/) return 1
        if (before !~ /(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)/) return 0
        if (before !~ /\*/) return 1
        return before ~ /\*[ \t]*const[ \t]*$/
    }
    FILENAME == ARGV[1] {
        read()
        if (kind == "enum" && pattern ~ /enum[ \t]+(class|struct)[ \t]/) scopedHeaderEnum[name] = 1
        hn++; hName[hn] = name; hKind[hn] = kind; hScope[hn] = scope; hWhere[hn] = file ":" line
        next
    }
    {
        read()
        readNamespacedCode()
        if (kind == "enum") {
            if (pattern ~ /enum[ \t]+(class|struct)[ \t]/) scopedEnum[file, name] = 1
            if (fileLevel(scope)) topEnum[file, name] = 1
        }
        un++; uName[un] = name; uFile[un] = file; uKind[un] = kind; uScope[un] = scope
        uLine[un] = line; uStatic[un] = static; uPattern[un] = pattern
    }
    END {
        for (i = 1; i <= hn; i++) {
            k = hKind[i]; s = hScope[i]
            if (k == "enumerator") {
                if (s !~ /^enum:/) continue
                e = substr(s, 6)
                if (e ~ /::/ || (e in scopedHeaderEnum)) continue
            } else if (s != "" || k !~ /^(variable|externvar|prototype|function|enum|struct|class|union|typedef|macro)$/) continue
            if (!(hName[i] in declared)) declared[hName[i]] = hWhere[i]
            if (k == "externvar") externvar[hName[i]] = 1
        }
        for (i = 1; i <= un; i++) {
            name = uName[i]; file = uFile[i]; k = uKind[i]; s = uScope[i]
            if (name ~ /^__anon/ || k == "namespace") continue
            # ctags takes a GoogleTest case for a function named by its macro.
            if (name ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)$/) continue
            if (k == "enumerator") {
                if (s !~ /^enum:/) continue
                e = substr(s, 6); sub(/^__anon[^:]*::/, "", e)
                if (e ~ /::/ || ((file, e) in scopedEnum) || !((file, e) in topEnum)) continue
            } else if (!fileLevel(s) || k !~ /^(variable|function|enum|struct|class|union|typedef|macro)$/) continue
            anonymous = s ~ /^namespace:__anon/
            constant = k == "variable" && isConstant(uPattern[i], name) && (anonymous || !(name in externvar))
            private = anonymous || uStatic[i] || constant || k !~ /^(variable|function)$/
            where = file ":" uLine[i]
            if (constant && !((name, file) in constantSeen)) {
                constantSeen[name, file] = 1; constantFiles[name]++
                constantWhere[name] = constantWhere[name] " " where
            }
            if (private && (name in declared) && !((name, file) in headerSeen)) {
                headerSeen[name, file] = 1; headerFaults++
                print "header\t" name "\t" where " is also declared by " declared[name]
            }
            if (!((name, file) in unitSeen)) {
                unitSeen[name, file] = 1; unitFiles[name]++
                unitWhere[name] = unitWhere[name] " " where
            }
            if (private) privateIn[name] = 1
        }
        for (name in constantFiles) if (constantFiles[name] > 1) {
            constantFaults++
            print "constant\t" name "\tdefined in" constantWhere[name]
        }
        # A constant in two units is told once, as a constant.
        for (name in unitFiles) if (unitFiles[name] > 1 && (name in privateIn) && constantFiles[name] < 2) {
            sharedFaults++
            print "shared\t" name "\tdefined in" unitWhere[name]
        }
        reportNamespacedCodes()
        printf "%d constants defined in more than one unit, %d private names a header declares, %d names shared by units\n",
            constantFaults, headerFaults, sharedFaults > "/dev/stderr"
        if (constantFaults + headerFaults + sharedFaults > 0) exit 1
    }' "$work/header-tags" "$work/unit-tags" >"$work/faults" || noteFaults $?

# Inline helpers. A function defined in a header (inline, constexpr or a
# template: every unit that includes the header compiles its body), one
# declared inline or constexpr in a unit, or any function of a named namespace
# is an inline helper. When two units define a function of that name, the
# linker keeps one body without a word (or the namespaces keep two), and a
# reader cannot tell which is meant: a helper has one home, in the header of
# the floor that owns it. A unit here is a header with its .cpp file, so a
# header's inline overload of its own unit's function is no fault. A unit's
# private function is told once: as a header fault above when a header defines
# the name at file level, as a shared fault when another unit defines it at
# file level, else here. Members are left out, as above.
listInlineHelpers() {
    "$ctags" -f - --language-force=c++ --fields=+KnZ --fields-c++=+{properties} --extras=-q \
        ${headers[@]+"${headers[@]}"} "${units[@]}" |
    awk -F'\t' '
        {
            name = $1; file = $2; pattern = $3; kind = ""; scope = ""; line = ""; properties = ""
            for (i = 4; i <= NF; i++) {
                if ($i ~ /^line:/) line = substr($i, 6)
                else if ($i ~ /^scope:/) scope = substr($i, 7)
                else if ($i ~ /^properties:/) properties = substr($i, 12)
                else if ($i !~ /:/) kind = $i
            }
            if (kind != "function" || (scope != "" && scope !~ /^namespace:/)) next
            header = file ~ /\.h$/
            anonymous = scope ~ /^namespace:__anon/
            named = scope != "" && !anonymous
            before = pattern; sub("(^|[^A-Za-z0-9_])" name "[ \t]*\\(.*$", "", before)
            helper = header || named || properties ~ /(^|,)inline(,|$)/ || \
                     before ~ /(^|[^A-Za-z0-9_])(constexpr|consteval)[ \t]/
            unit = file; sub(/\.(h|cpp)$/, "", unit)
            if (helper) helperName[name] = 1
            if (header && scope == "") headerFileLevel[name] = 1
            if (!header && (scope == "" || anonymous) && !((name, unit) in fileLevelSeen)) {
                fileLevelSeen[name, unit] = 1; fileLevelUnits[name]++
            }
            n++; dName[n] = name; dUnit[n] = unit; dWhere[n] = file ":" line
            dPrivate[n] = !header && (anonymous || properties ~ /(^|,)static(,|$)/)
        }
        END {
            for (i = 1; i <= n; i++) {
                name = dName[i]
                if (!(name in helperName)) continue
                if (dPrivate[i] && ((name in headerFileLevel) || fileLevelUnits[name] > 1)) continue
                if ((name, dUnit[i]) in seen) continue
                seen[name, dUnit[i]] = 1; units[name]++
                where[name] = where[name] " " dWhere[i]
            }
            for (name in units) if (units[name] > 1) {
                faults++
                print "inline\t" name "\tdefined in" where[name]
            }
            printf "%d inline helpers defined in more than one unit\n", faults > "/dev/stderr"
            if (faults > 0) exit 1
        }'
}
listInlineHelpers >>"$work/faults" || noteFaults $?

LC_ALL=C sort -t$'\t' -k1,1 -k2,2 "$work/faults"
exit "$faulty"
