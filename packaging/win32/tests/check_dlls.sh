#!/usr/bin/env bash
# Checks that a Windows program imports only DLLs that come with Windows, so that it runs from
# any folder without a runtime beside it.
# Usage: check_dlls.sh <program.exe>
set -euo pipefail
program=$1

mapfile -t dlls < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
[ ${#dlls[@]} -gt 0 ] || { echo "no imported DLLs found in $program"; exit 1; }
echo "Imported: ${dlls[*]}"

foreign=0
for dll in "${dlls[@]}"; do
    case ${dll,,} in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | advapi32.dll | \
            shell32.dll | shlwapi.dll | ole32.dll | oleaut32.dll | uxtheme.dll | dwmapi.dll | \
            imm32.dll | version.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
        *)
            echo "not a DLL of Windows: $dll"
            foreign=1
            ;;
    esac
done
exit $foreign
