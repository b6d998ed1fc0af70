# Prints every global variable the headers given as files declare, one
# "name<TAB>header" line each: an `extern` declaration at the start of a line,
# each of its declarators (`extern uint8_t PlayerX, PlayerY;`). A constant
# (`extern const`) is no state; a function pointer is a hook, a seam or a tap,
# the program's wiring; a reference is a second name for another global: none
# of them is listed.
/^extern[ \t]/ {
    line = $0
    sub(/\/\/.*/, "", line)
    sub(/^extern[ \t]+/, "", line)
    if (line ~ /^const[ \t]/ || line ~ /\(\*/ || line ~ /&/) next
    sub(/;[ \t]*$/, "", line)
    gsub(/\[[^]]*\]/, "", line)
    while (match(line, /<[^<>]*>/)) line = substr(line, 1, RSTART - 1) "T" substr(line, RSTART + RLENGTH)
    sub(/^[A-Za-z_0-9:]+[ \t*]+/, "", line)
    n = split(line, names, /[ \t]*,[ \t]*/)
    for (i = 1; i <= n; i++) {
        name = names[i]
        gsub(/[ \t*]/, "", name)
        if (name != "") print name "\t" FILENAME
    }
}
