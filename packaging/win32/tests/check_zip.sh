#!/usr/bin/env bash
# The portable zip: one folder named after the program with exactly the program, its licence and
# the Dutch read-me, which says to unpack that folder; the program as built, the licence's text
# and the read-me in plain ASCII with CRLF line ends (Notepad on every Windows shows them right),
# and each entry with the same fixed time. Written again from the same files at another
# moment, the zip has the same bytes: nothing of the build machine's times gets in.
# Usage: check_zip.sh <cmake> <zip> <program.exe> <LICENSE> <name> <portable_zip.py> <date>
set -euo pipefail
cmake=$1 zip=$(realpath "$2") program=$3 licence=$4 name=$5 writer=$6 date=$7

failed=0
fail() {
    echo "$*"
    failed=1
}

listing=$("$cmake" -E tar tf "$zip" | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$name/" "$name/$name.exe" "$name/LEESMIJ.txt" "$name/LICENSE" | sort |
    tr '\n' ' ')
[ "$listing" = "$expected" ] || fail "the zip holds: $listing; expected: $expected"

# The verbose listing's date and time columns, one line per file.
times=$("$cmake" -E tar tvf "$zip" | awk '{print $(NF-3), $(NF-2), $(NF-1)}' | sort -u)
[ "$(printf '%s\n' "$times" | wc -l)" -eq 1 ] || fail "the files have different times: $times"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip")
folder=$unpacked/$name
cmp -s "$folder/$name.exe" "$program" || fail "$name.exe in the zip is not the built program"
tr -d '\r' <"$folder/LICENSE" | cmp -s - "$licence" || fail "LICENSE in the zip is not the licence"

# Plain ASCII, every line ending in CRLF, the last one too.
expect_crlf_text() {  # file
    local what lines crlf_lines
    what=$(basename "$1")
    [ -s "$1" ] || fail "$what is empty"
    LC_ALL=C grep -q '[^[:print:][:space:]]' "$1" && fail "$what is not plain ASCII"
    lines=$(wc -l <"$1")
    crlf_lines=$(grep -c $'\r$' "$1" || true)
    [ "$lines" -eq "$crlf_lines" ] || fail "$what: $crlf_lines of $lines lines end in CRLF"
    [ "$(tail -c1 "$1" | od -An -c | tr -d ' ')" = '\n' ] || fail "$what: no line end at the end"
}
readme=$folder/LEESMIJ.txt
expect_crlf_text "$readme"
expect_crlf_text "$folder/LICENSE"
# The read-me's lines joined, as its sentences run over line ends.
readme_text=$(tr -d '\r' <"$readme" | tr '\n' ' ')
for phrase in "$name.exe" "Installeren is niet nodig" "de map $name" "Licentie: MIT" "LICENSE"; do
    grep -qF "$phrase" <<<"$readme_text" || fail "LEESMIJ.txt does not say: $phrase"
done
touch "$folder" "$folder"/*
"$writer" "$unpacked/again.zip" "$date" "$name" "$folder/$name.exe" "$folder/LICENSE" "$readme"
cmp -s "$unpacked/again.zip" "$zip" || fail "the same files written again give another zip"
exit $failed
