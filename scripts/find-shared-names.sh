#!/usr/bin/env bash
# Lists every name that two or more headers of the game declare at file scope:
# constants, globals, functions, enumerators of plain enums, types and macros.
# A name the whole game sees must mean one thing, so each line it prints is
# either one meaning declared twice (keep one declaration) or two meanings that
# need two names. Members, scoped enumerators and locals are left out: their
# owner's name tells them apart.
#
# Usage: scripts/find-shared-names.sh [SOURCE_FOLDER]   (default src/)
# Prints "name<TAB>kind header:line declaration" lines, grouped by name, and
# exits 1 when it found any; 77 (a skip to CTest) without Universal Ctags
# (Debian: universal-ctags).
set -euo pipefail

root="${1:-$(dirname "$0")/../src}"
ctags=$(command -v ctags-universal || command -v ctags || true)
[ -n "$ctags" ] || { echo "find-shared-names: needs Universal Ctags (universal-ctags)" >&2; exit 77; }

mapfile -t headers < <(find "$root" -name '*.h' | sort)
[ ${#headers[@]} -gt 0 ] || { echo "find-shared-names: no headers under $root" >&2; exit 2; }

# Tag lines: name, file, pattern, then extension fields (kind:, line:, scope as
# enum:X or struct:X, ...). Prototypes and extern declarations are included, as a
# header mostly declares.
"$ctags" -f - --language-force=c++ --c++-kinds=+px --fields=+Kn --extras=-q "${headers[@]}" |
awk -F'\t' '
  # Which enums are scoped (enum class / enum struct): their enumerators are not
  # file-scope names. Read from the enum tag pattern.
  {
    name = $1; file = $2; pattern = $3
    kind = ""; scope = ""; line = ""
    for (i = 4; i <= NF; i++) {
      if ($i !~ /:/) kind = $i
      else if ($i ~ /^line:/) line = substr($i, 6)
      else if ($i ~ /^(enum|struct|class|union|namespace|function):/) scope = $i
    }
    sub(/^\/\^/, "", pattern); sub(/\$?\/;"$/, "", pattern)
    gsub(/^[ \t]+|[ \t]+$/, "", pattern)
    n++
    tagName[n] = name; tagFile[n] = file; tagKind[n] = kind; tagScope[n] = scope
    tagLine[n] = line; tagText[n] = pattern
    if (kind == "enum" && scope == "" && pattern ~ /enum[ \t]+(class|struct)[ \t]/) scopedEnum[name] = 1
  }
  END {
    for (i = 1; i <= n; i++) {
      k = tagKind[i]
      if (k != "variable" && k != "externvar" && k != "prototype" && k != "function" && \
          k != "enumerator" && k != "enum" && k != "struct" && k != "class" && k != "union" && \
          k != "typedef" && k != "macro") continue
      s = tagScope[i]
      if (k == "enumerator") {
        # A plain enum at file scope puts its enumerators there too.
        if (s !~ /^enum:/) continue
        e = substr(s, 6)
        if (e ~ /::/ || (e in scopedEnum)) continue
      } else if (s != "") continue
      key = tagName[i]
      if (!((key, tagFile[i]) in seen)) { seen[key, tagFile[i]] = 1; files[key]++ }
      entries[key] = entries[key] sprintf("%s\t%s %s:%s %s\n", key, k, tagFile[i], tagLine[i], tagText[i])
    }
    found = 0
    for (key in files) if (files[key] > 1) { printf "%s", entries[key]; found++ }
    if (found > 0) { printf "%d names declared in more than one header\n", found > "/dev/stderr"; exit 1 }
  }' | sort -t$'\t' -k1,1 -s
