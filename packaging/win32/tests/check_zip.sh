#!/usr/bin/env bash
# The portable zip: exactly the program, its licence and the Dutch read-me, the program and the
# licence as built, the read-me in plain ASCII with CRLF line ends (Notepad on every Windows shows
# it right), and each file with the same fixed time. Written again from the same files at another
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
expected=$(printf '%s\n' "$name.exe" LEESMIJ.txt LICENSE | sort | tr '\n' ' ')
[ "$listing" = "$expected" ] || fail "the zip holds: $listing; expected: $expected"

# The verbose listing's date and time columns, one line per file.
times=$("$cmake" -E tar tvf "$zip" | awk '{print $(NF-3), $(NF-2), $(NF-1)}' | sort -u)
[ "$(printf '%s\n' "$times" | wc -l)" -eq 1 ] || fail "the files have different times: $times"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip")
cmp -s "$unpacked/$name.exe" "$program" || fail "$name.exe in the zip is not the built program"
cmp -s "$unpacked/LICENSE" "$licence" || fail "LICENSE in the zip is not the licence"

readme=$unpacked/LEESMIJ.txt
[ -s "$readme" ] || fail "LEESMIJ.txt is empty"
LC_ALL=C grep -q '[^[:print:][:space:]]' "$readme" && fail "LEESMIJ.txt is not plain ASCII"
lines=$(wc -l <"$readme")
crlf_lines=$(grep -c $'\r$' "$readme" || true)
[ "$lines" -eq "$crlf_lines" ] || fail "LEESMIJ.txt: $crlf_lines of $lines lines end in CRLF"
[ "$(tail -c1 "$readme" | od -An -c | tr -d ' ')" = '\n' ] ||
    fail "LEESMIJ.txt: no line end at the end"
for phrase in "$name.exe" "Installeren is niet nodig" "Licentie: MIT" "LICENSE"; do
    grep -qF "$phrase" "$readme" || fail "LEESMIJ.txt does not say: $phrase"
done
touch "$unpacked"/*
"$writer" "$unpacked/again.zip" "$date" "$unpacked/$name.exe" "$unpacked/LICENSE" "$readme"
cmp -s "$unpacked/again.zip" "$zip" || fail "the same files written again give another zip"
exit $failed
