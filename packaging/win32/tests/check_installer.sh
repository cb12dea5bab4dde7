#!/usr/bin/env bash
# The installer's round trip under Wine: a silent install puts the program, its Start-menu entry
# and its Apps & features entry in place, the installed program starts and closes, and a silent
# uninstall removes all of it again.
# Usage: check_installer.sh <installer.exe> <start_and_close.exe> <name> <version> <publisher>
#                           <emulator...>
set -euo pipefail
installer=$1 start_and_close=$2 name=$3 version=$4 publisher=$5
shift 5
emulator=("$@")
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (tools/run-tests starts one)"; exit 1; }

export WINEPREFIX=${emulator[1]}
folder="$WINEPREFIX/drive_c/Program Files/$name"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
windows_folder="C:\\Program Files\\$name"

failed=0
fail() {
    echo "$*"
    failed=1
}
registry() { "${emulator[@]}" reg query "$key" "$@" 2>/dev/null | tr -d '\r'; }
expect_value() {  # name, type, value
    local pattern
    pattern="^\s+$1\s+$2\s+$(printf '%s' "$3" | sed 's/[][\\.*^$]/\\&/g')$"
    # grep reads to the end, so the query never writes into a closed pipe.
    registry /v "$1" | grep -E "$pattern" >/dev/null ||
        fail "Apps & features: $1 is not $3 (${2}): $(registry /v "$1" | grep "$1" || echo none)"
}

"${emulator[@]}" "$installer" /S || { echo "the installer failed"; exit 1; }
[ -f "$folder/$name.exe" ] || fail "not installed: $name.exe"
[ -f "$folder/Uninstall.exe" ] || fail "not installed: Uninstall.exe"
if [ -f "$shortcut" ]; then
    # The link's flags (at byte 20) say it has an icon location: the installed program's own.
    link_flags=$(od -An -tu4 -j20 -N4 "$shortcut")
    { ((link_flags & 0x40)) && x86_64-w64-mingw32-strings -el "$shortcut" |
        grep -F "$windows_folder\\$name.exe" >/dev/null; } ||
        fail "the Start-menu entry has not the program's icon"
else
    fail "no Start-menu entry"
fi
expect_value DisplayName REG_SZ "$name"
expect_value DisplayVersion REG_SZ "$version"
expect_value Publisher REG_SZ "$publisher"
expect_value DisplayIcon REG_SZ "$windows_folder\\$name.exe,0"
expect_value UninstallString REG_SZ "\"$windows_folder\\Uninstall.exe\""
expect_value QuietUninstallString REG_SZ "\"$windows_folder\\Uninstall.exe\" /S"
size_kb=$(( ($(stat -c %s "$folder/$name.exe") + 1023) / 1024 ))
expect_value EstimatedSize REG_DWORD "$(printf '0x%x' "$size_kb")"

"${emulator[@]}" "$start_and_close" "$windows_folder\\$name.exe" ||
    fail "the installed program did not start and close"

# The uninstaller copies itself away and returns at once; its copy removes the files.
"${emulator[@]}" "$folder/Uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 300); do
    [ -e "$folder" ] || break
    sleep 0.1
done
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" -mindepth 1 | sed "s|$folder/||")"
[ ! -e "$shortcut" ] || fail "left behind: the Start-menu entry"
registry >/dev/null && fail "left behind: the Apps & features entry"
exit $failed
