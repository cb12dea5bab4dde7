/*
 * Starts a child process and follows it through its PROCESS_INFORMATION. The constructor fills
 * that in or records the start error. waitForWindow polls the top-level windows for one the
 * process owns and keeps it. close posts WM_CLOSE to that kept window and terminates the process
 * if this cannot be done or takes too long. A polite close therefore needs waitForWindow to have
 * found a window first; the destructor ends a still-running process the same way before releasing
 * both handles.
 */
#include "harness/win32/started_program.hpp"

#include <string>

namespace kadenzo::launch {
namespace {

HWND visibleWindowOf(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    // The Search is handed to the callback through the LPARAM. The first visible window in
    // enumeration order wins, and nullptr stays if there is none.
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.processId && IsWindowVisible(window)) {
                search.found = window;
                // Returning FALSE stops the enumeration at once.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

StartedProgram::StartedProgram(const wchar_t* path) {
    // CreateProcessW may write into the command line.
    std::wstring commandLine = L"\"" + std::wstring(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The path is the application name, so the quoted command line only supplies the child's
    // argv[0]. No handles are inherited, and the environment and directory are the parent's.
    if (CreateProcessW(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process_) == 0) {
        startError_ = GetLastError();
        // Cleared handles make started() false, so the destructor returns before closing anything.
        process_ = {};
    }
}

StartedProgram::~StartedProgram() {
    if (!started()) {
        return;
    }
    if (!ended()) {
        constexpr DWORD closeTimeoutMs = 10000;
        // The exit code is discarded; close still terminates the program if it does not end.
        close(closeTimeoutMs);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool StartedProgram::ended() const {
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

HWND StartedProgram::waitForWindow(DWORD timeoutMs, DWORD pollMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (HWND window = visibleWindowOf(process_.dwProcessId)) {
            window_ = window;
            return window;
        }
        // The wait on the process handle doubles as the poll's sleep and returns early when the
        // process ends. The search always runs at least once, even with a timeout of 0.
        if (GetTickCount64() >= deadline ||
            WaitForSingleObject(process_.hProcess, pollMs) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

std::optional<DWORD> StartedProgram::close(DWORD timeoutMs) {
    // PostMessageW does not wait for the window to handle the message.
    const bool closing = window_ != nullptr && PostMessageW(window_, WM_CLOSE, 0, 0) != 0;
    if (!closing || WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        // Waiting without limit makes sure the process is gone before its handles are closed.
        WaitForSingleObject(process_.hProcess, INFINITE);
        return std::nullopt;
    }
    // Stays 1 if GetExitCodeProcess fails.
    DWORD exitCode = 1;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return exitCode;
}

}  // namespace kadenzo::launch
