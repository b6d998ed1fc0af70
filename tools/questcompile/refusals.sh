#!/usr/bin/env bash
# The compiler refuses a source or picture that is no file it reads, at once:
# a named pipe (whose reading would wait for a writer for ever), a folder, and a
# file one byte past the largest it takes (sparse: nothing is written), and a
# picture that reports no size but reads on (a link to /proc/self/pagemap). Each
# ends the compiler with status 1 and its reason on standard error; a picture's
# is the check's fault at the line that shows it.
# Usage: refusals.sh QUESTCOMPILE
set -uo pipefail
compiler=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/quests"
quest='AUTHOR : Jane
TITLE : T
SCENE Start
ONLOAD
SHOWIMAGE : pic : 1
/ONLOAD
TRIGGER
EVENT : LANDED :
RESULT : QUESTDONE
/TRIGGER
/SCENE'
mkfifo "$folder/quests/pipe.txt"
mkdir "$folder/quests/folder.txt"
# LargestQuestSourceBytes and LargestPictureFileBytes, one byte more.
truncate -s 16777217 "$folder/quests/huge.txt"
printf '%s\n' "$quest" > "$folder/quests/pictured.txt"
truncate -s 1048577 "$folder/quests/pic.img"
printf '%s\n' "${quest/: pic :/: fifo :}" > "$folder/quests/piped.txt"
mkfifo "$folder/quests/fifo.img"
printf '%s\n' "${quest/: pic :/: endless :}" > "$folder/quests/endless.txt"
ln -s /proc/self/pagemap "$folder/quests/endless.img"
failed=0
expect() {
    local name=$1 reason=$2 out status
    out=$(timeout 20 "$compiler" "$folder" "$name" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [[ "$out" != *"$reason"* ]]; then
        echo "$name: status $status, not 1 with \"$reason\"; it said: $out"
        failed=1
    fi
}
expect pipe "quests/pipe.txt: CRC error in data (154)"
expect folder "quests/folder.txt: CRC error in data (154)"
expect huge "huge.txt: Source file too large (max. 16 MB)"
expect pictured "pictured.txt: Error on line 5: Image file 'pic.img' too large (max. 1 MB)"
expect piped "piped.txt: Error on line 5: Unable to find image file 'fifo.img'"
expect endless "endless.txt: Error on line 5: Image file 'endless.img' too large (max. 1 MB)"
# The same source with a picture of the largest size compiles.
truncate -s 1048576 "$folder/quests/pic.img"
printf 'x3744c0 \n' | dd of="$folder/quests/pic.img" conv=notrunc status=none
"$compiler" "$folder" pictured || { echo "pictured: not compiled beside a picture of the largest size"; failed=1; }
[ "$failed" -eq 0 ] && echo "The compiler refused each file at once."
exit "$failed"
