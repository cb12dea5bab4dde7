#!/usr/bin/env bash
# Checks that a Windows program imports only functions that Windows 7 SP1 has: Windows refuses to
# start a program that imports a function it lacks. Newer functions are looked up at run time. The
# list of allowed imports is explicit, so that a new import is a conscious choice.
# Usage: check_imports.sh <program.exe> <allowed imports: "DLL function" a line>
set -euo pipefail
program=$1
allowed=$2

# objdump lists each DLL's imports under its name, one "vma hint name" line each.
imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '
    /^\tDLL Name: / { dll = tolower($3); next }
    dll != "" && NF == 0 { dll = "" }
    dll != "" && /^\t[0-9a-f]+\t/ { print dll, $3 }' | sort -u)
[ -n "$imports" ] || { echo "no imports found in $program"; exit 1; }

not_allowed=$(comm -23 <(echo "$imports") <(grep -v '^#' "$allowed" | grep . | sort -u))
if [ -n "$not_allowed" ]; then
    echo "imports that are not on the list of functions Windows 7 SP1 has ($allowed):"
    echo "$not_allowed"
    exit 1
fi
echo "$(echo "$imports" | wc -l) imports, all of them in Windows 7 SP1"
