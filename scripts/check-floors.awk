# The floor check's one pass (see check-floors.sh). Standard input lists the
# files, one a line; the variables src (the source folder) and pairs (the list of
# allowed both-way pairs) come from the command line. Plain POSIX awk: Debian's
# mawk runs it.

function fail(message) {
    print "error: " message
    failed = 1
}

# The folder of a path under src: its first component.
function folder_of(path,    rest) {
    rest = substr(path, length(src) + 2)
    return substr(rest, 1, index(rest, "/") - 1)
}

function pair_key(a, b) { return a < b ? a " " b : b " " a }

BEGIN {
    # The floors, bottom up, and the order of the matrix.
    n = split("platform world space fleets trade missions onfoot dialogue quests handheld casino loops shell", order, " ")
    split("1 2 3 3 3 3 3 3 3 3 3 4 5", level, " ")
    split("plat world space fleet trade miss onft dial quest hand casin loops shell", short, " ")
    for (i = 1; i <= n; i++) {
        floor[order[i]] = level[i] + 0
        label[order[i]] = short[i]
    }
    floorname[1] = "platform"; floorname[2] = "world"; floorname[3] = "the subsystems"
    floorname[4] = "loops"; floorname[5] = "shell"

    while ((getline line < pairs) > 0) {
        sub(/#.*/, "", line)
        if (split(line, words, " ") == 0) continue
        if (split(line, words, " ") != 2 || floor[words[1]] != 3 || floor[words[2]] != 3 || words[1] == words[2]) {
            fail(pairs ": '" line "' is not a pair of two subsystem folders")
            continue
        }
        allowed[pair_key(words[1], words[2])] = 1
    }
    close(pairs)
}

{
    file = $0
    from = folder_of(file)
    seen[from] = 1
    if (!(from in floor)) {
        fail(file ": lies in no floor (folder '" from "')")
        next
    }
    number = 0
    while ((getline line < file) > 0) {
        number++
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*"[a-z0-9_]+\//) continue
        match(line, /"[a-z0-9_]+\//)
        to = substr(line, RSTART + 1, RLENGTH - 2)
        seen[to] = 1
        count[from, to]++
        if (!(to in floor))
            fail(file ":" number ": includes a header of " to ", which lies in no floor")
        else if (floor[to] > floor[from])
            fail(file ":" number ": includes a header of " to ", a higher floor than " from)
    }
    close(file)
}

END {
    # The matrix: a row for each including folder, a column for each included one.
    printf "Includes between folders (row includes column):\n%-9s", ""
    for (j = 1; j <= n; j++) if (order[j] in seen) printf "%6s", label[order[j]]
    printf "\n"
    for (i = 1; i <= n; i++) {
        if (!(order[i] in seen)) continue
        printf "%-9s", order[i]
        for (j = 1; j <= n; j++) {
            if (!(order[j] in seen)) continue
            c = count[order[i], order[j]] + 0
            printf "%6s", c ? c : "."
        }
        printf "\n"
    }

    # Subsystem folders may include each other, but not both ways, save the
    # pairs on the list; a pair that no longer does so leaves the list.
    for (i = 1; i <= n; i++)
        for (j = i + 1; j <= n; j++) {
            a = order[i]; b = order[j]
            if (floor[a] != 3 || floor[b] != 3) continue
            key = pair_key(a, b)
            there = count[a, b] + 0; back = count[b, a] + 0
            if (there && back) {
                both++
                if (key in allowed)
                    printf "%s and %s include each other both ways (%d and %d), a pair on the list\n", a, b, there, back
                else
                    fail(a " and " b " include each other both ways (" there " and " back "), and the pair is not on the list " pairs)
            } else if (key in allowed) {
                fail(a " and " b " no longer include each other both ways: take the pair off the list " pairs)
            }
        }
    printf "%d pairs of subsystem folders include each other both ways.\n", both
    if (!failed) print "Every include keeps to its floor."
    exit failed
}
