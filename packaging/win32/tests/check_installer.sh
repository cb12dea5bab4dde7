#!/usr/bin/env bash
# The installer's round trips under Wine, for the current user (the default) and for all users:
# a silent install puts the program, LICENSE (with CRLF line ends), the Start-menu entry and the
# Apps & features entry in place; the installed program starts and closes; an upgrade over a
# running copy closes that copy and replaces its exe. The uninstaller as Apps & features names
# it: stopped by the user, it says that nothing was changed, in Dutch and in English, and nothing
# was; run silently as a package manager runs it, it ends only after its work, with exit code 3
# and nothing removed while a copy does not answer, and once two copies answer with 0, both closed
# and all of it removed. An installer started on Windows Vista refuses and installs nothing.
# Usage: check_installer.sh <installer.exe> <program.exe> <start_and_close.exe>
#                           <run_uninstaller.exe> <LICENSE as packaged> <name> <version>
#                           <version text> <publisher> <summary> <emulator...>
set -euo pipefail
installer=$1 program=$2 start_and_close=$3 run_uninstaller=$4 license=$5 name=$6 version=$7
version_text=$8 publisher=$9 summary=${10}
shift 10
emulator=("$@")
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (tools/run-tests starts one)"; exit 1; }
export WINEPREFIX=${emulator[1]}

# The locales the uninstaller's texts are checked in, whatever locales the machine has made.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
for language in nl_NL en_US; do
    localedef -i "$language" -f UTF-8 "$locales/$language.UTF-8"
done

failed=0
fail() {
    echo "$*"
    failed=1
}
wine_folder() { "${emulator[@]}" cmd /c echo "%$1%" | tr -d '\r'; }
as_linux_path() { WINEDEBUG=-all winepath -u "$1" 2>/dev/null; }

# The places of one install mode: sets windows_folder, folder, shortcut, root and key.
mode_places() {
    case $1 in
    current)
        windows_folder="$(wine_folder LOCALAPPDATA)\\Programs\\$name"
        shortcut="$(as_linux_path "$(wine_folder APPDATA)")/Microsoft/Windows/Start Menu"
        shortcut+="/Programs/$name.lnk"
        root=HKCU
        key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
        ;;
    all)
        windows_folder="C:\\Program Files\\$name"
        shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
        root=HKLM
        key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
        ;;
    esac
    folder=$(as_linux_path "$windows_folder")
}

registry() { "${emulator[@]}" reg query "$key" "$@" 2>/dev/null | tr -d '\r'; }
expect_value() {  # name, type, value
    local pattern
    pattern="^\s+$1\s+$2\s+$(printf '%s' "$3" | sed 's/[][\\.*^$?+(){}|]/\\&/g')$"
    # grep reads to the end, so the query never writes into a closed pipe.
    registry /v "$1" | grep -E "$pattern" >/dev/null ||
        fail "$mode: Apps & features: $1 is not $3 (${2}): $(registry /v "$1" | grep "$1" || echo none)"
}

# Starts the installed program in the background and waits until as many of its main windows show
# as copies run (1 unless given); each copy also has a hidden window of its own.
start_installed() {
    "${emulator[@]}" "$folder/$name.exe" &
    running=$!
    local shown
    for _ in $(seq 200); do
        shown=$(xwininfo -root -tree 2>/dev/null | grep -ci "\"$name\": (\"$name.exe\"" || true)
        [ "$shown" -ge "${1:-1}" ] && return 0
        sleep 0.1
    done
    fail "$mode: the installed program showed no window"
}

# Stops the copy started by start_installed, so that it does not answer; its processes in
# frozen.
freeze_running() {
    # Only the processes this test started: the program's own among them.
    mapfile -t frozen < <(for pid in $(pstree -p "$running" | grep -o '([0-9]*)' | tr -d '()'); do
        grep -qa "$name.exe" "/proc/$pid/cmdline" 2>/dev/null && echo "$pid"
    done)
    [ ${#frozen[@]} -gt 0 ] || { fail "$mode: the started program's process not found"; return 1; }
    kill -STOP "${frozen[@]}"
}

# Whether the copy started by start_installed has ended within ten seconds.
expect_ended() {
    for _ in $(seq 100); do
        kill -0 "$running" 2>/dev/null || { wait "$running" || true; return 0; }
        sleep 0.1
    done
    fail "$mode: $1 left the running copy open"
    kill "$running"
}

expect_installed() {
    cmp -s "$folder/$name.exe" "$program" || fail "$mode: $name.exe is not the program"
    cmp -s "$folder/LICENSE" "$license" || fail "$mode: LICENSE is not beside the program"
    [ "$(grep -c $'\r$' "$folder/LICENSE")" -eq "$(wc -l <"$folder/LICENSE")" ] ||
        fail "$mode: LICENSE has lines without CRLF"
    [ -f "$folder/Uninstall.exe" ] || fail "$mode: not installed: Uninstall.exe"
    expect_version_record "$folder/Uninstall.exe" "$mode: Uninstall.exe"
    if [ -f "$shortcut" ]; then
        # The link's flags (at byte 20) say it has an icon location: the installed program's own.
        link_flags=$(od -An -tu4 -j20 -N4 "$shortcut")
        { ((link_flags & 0x40)) && x86_64-w64-mingw32-strings -el "$shortcut" |
            grep -F "$windows_folder\\$name.exe" >/dev/null; } ||
            fail "$mode: the Start-menu entry has not the program's icon"
    else
        fail "$mode: no Start-menu entry"
    fi
    expect_value DisplayName REG_SZ "$name"
    expect_value DisplayVersion REG_SZ "$version"
    expect_value Publisher REG_SZ "$publisher"
    expect_value Comments REG_SZ "$summary"
    expect_value DisplayIcon REG_SZ "$windows_folder\\$name.exe,0"
    expect_value InstallLocation REG_SZ "$windows_folder"
    expect_value UninstallString REG_SZ "\"$windows_folder\\Uninstall.exe\""
    # QuietUninstallString: run below, as a package manager runs it.
    # Each file counts in whole KB.
    local size_kb=0 file
    for file in "$name.exe" LICENSE; do
        size_kb=$((size_kb + ($(stat -c %s "$folder/$file") + 1023) / 1024))
    done
    expect_value EstimatedSize REG_DWORD "$(printf '0x%x' "$size_kb")"
}

# The version record of the installer, and of the uninstaller it writes, says what it is.
expect_version_record() {  # file, what
    local text
    text=$(x86_64-w64-mingw32-strings -el "$1")
    for value in "$name installer and uninstaller" "$publisher" "$version_text"; do
        grep -Fxq "$value" <<<"$text" || fail "$2's version record lacks \"$value\""
    done
}

round_trip() {  # mode, installer options...
    mode=$1
    shift
    mode_places "$mode"
    "${emulator[@]}" "$installer" /S "$@" || { fail "$mode: the installer failed"; return; }
    expect_installed
    "${emulator[@]}" "$start_and_close" "$windows_folder\\$name.exe" ||
        fail "$mode: the installed program did not start and close"

    # An upgrade over a running copy: the copy is closed and its exe, changed here so that the
    # upgrade shows, is replaced.
    printf x >>"$folder/$name.exe"
    start_installed
    "${emulator[@]}" "$installer" /S "$@" || fail "$mode: the upgrade over a running copy failed"
    expect_ended "the upgrade"
    expect_installed

    # A copy that does not answer (stopped here) is not closed: a silent upgrade fails with its
    # own exit code and leaves the files as they were.
    printf x >>"$folder/$name.exe"
    start_installed
    local status=0
    freeze_running || return
    "${emulator[@]}" "$installer" /S "$@" || status=$?
    [ "$status" = 3 ] || fail "$mode: an upgrade over a copy that does not close ended with $status"
    ! cmp -s "$folder/$name.exe" "$program" || fail "$mode: replaced the exe of a copy still open"
    kill -CONT "${frozen[@]}"
    "${emulator[@]}" "$installer" /S "$@" || fail "$mode: the upgrade once the copy answers failed"
    expect_ended "the upgrade once the copy answers"
    expect_installed

    # Stopped by the user when asked to close the running copy: the page says, in the language of
    # Windows, that nothing was changed, and nothing was.
    start_installed
    local language expected output status
    for language in nl_NL en_US; do
        case $language in
        nl_NL) expected=$'title: Verwijderen gestopt\nsubtitle: Er is niets gewijzigd: '"$name is nog geïnstalleerd." ;;
        en_US) expected=$'title: Uninstall stopped\nsubtitle: Nothing was changed: '"$name is still installed." ;;
        esac
        status=0
        output=$(LOCPATH=$locales LC_ALL=$language.UTF-8 "${emulator[@]}" "$run_uninstaller" \
            cancel "$root" 2>&1 | tr -d '\r') || status=$?
        [ "$output" = "$expected" ] || fail "$mode: a stopped uninstall ($language) says: $output"
        [ "$status" = 3 ] || fail "$mode: a stopped uninstall ($language) ended with $status"
        expect_installed
    done
    kill -0 "$running" 2>/dev/null || fail "$mode: a stopped uninstall closed the running copy"

    # The uninstaller as a package manager runs it, from the registry's QuietUninstallString. A
    # copy that does not answer (stopped here) is not closed: exit code 3, nothing removed.
    freeze_running
    status=0
    "${emulator[@]}" "$run_uninstaller" quiet "$root" || status=$?
    [ "$status" = 3 ] || fail "$mode: a silent uninstall beside a copy that does not close ended with $status"
    expect_installed
    kill -CONT "${frozen[@]}"
    # Two copies that answer: both are closed, and when it ends, with 0, all of it is gone.
    local first=$running
    start_installed 2
    "${emulator[@]}" "$run_uninstaller" quiet "$root" || fail "$mode: the silent uninstall failed"
    expect_ended "the uninstaller"
    running=$first
    expect_ended "the uninstaller"
    [ ! -e "$folder" ] ||
        fail "$mode: left behind: $(find "$folder" -mindepth 1 | sed "s|$folder/||")"
    [ ! -e "$shortcut" ] || fail "$mode: left behind: the Start-menu entry"
    if registry >/dev/null; then fail "$mode: left behind: the Apps & features entry"; fi
}

expect_version_record "$installer" "the installer"
round_trip current
round_trip all /AllUsers

# Windows before 7 SP1: Wine reports Vista to this installer alone.
mode=old
mode_places current
app_key="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$installer")"
"${emulator[@]}" reg add "$app_key" /v Version /t REG_SZ /d vista /f >/dev/null 2>&1
if "${emulator[@]}" "$installer" /S; then
    fail "old Windows: the installer reported success"
fi
"${emulator[@]}" reg delete "$app_key" /f >/dev/null 2>&1
[ ! -e "$folder" ] || fail "old Windows: the installer installed"
exit $failed
