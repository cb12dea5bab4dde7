/*
 * Starts a program for a test and waits for its first visible top-level window. startProgram
 * launches it with no arguments, and waitForVisibleWindow then polls visibleWindowOf until a
 * window appears, the deadline passes or the process ends.
 */
#include "tests/win32/process_window.hpp"

#include <string>

namespace kadenzo {
namespace {

// EnumWindows goes through top-level windows only, and the callback returns FALSE at the first
// visible one owned by the process, which ends the walk; if none matches, `found` stays nullptr.
HWND visibleWindowOf(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.processId && IsWindowVisible(window)) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

bool startProgram(const wchar_t* program, PROCESS_INFORMATION& started) {
    // CreateProcessW may write into the command line.
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The program is passed both as the module to run and, quoted, as the command line, so a path
    // with spaces stays a single argument.
    return CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started) != 0;
}

HWND waitForVisibleWindow(const PROCESS_INFORMATION& process, DWORD timeoutMs, DWORD pollMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (HWND window = visibleWindowOf(process.dwProcessId)) {
            return window;
        }
        // The wait on the process handle is also the pause between looks, and it returns at once
        // when the process ends. With timeoutMs 5000 and pollMs 100 that gives about 50 looks, and
        // a program that exits early yields nullptr without waiting out the deadline.
        if (GetTickCount64() >= deadline ||
            WaitForSingleObject(process.hProcess, pollMs) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

}  // namespace kadenzo
