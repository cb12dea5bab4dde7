#pragma once
// A Windows program started by another one of ours, its main window, and its end.

#include <windows.h>

#include <optional>

namespace kadenzo::launch {

class StartedProgram {
public:
    // Starts the program with no arguments; check `started()`.
    explicit StartedProgram(const wchar_t* path);
    // A program still running is closed as `close` does it, given ten seconds.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return process_.hProcess != nullptr; }
    // Why Windows could not start it (GetLastError), once `started()` is false.
    DWORD startError() const { return startError_; }
    HANDLE process() const { return process_.hProcess; }
    bool ended() const;

    // The process's first visible top-level window, looked for every `pollMs`; nullptr if the
    // process ends first or shows none within `timeoutMs`.
    HWND waitForWindow(DWORD timeoutMs, DWORD pollMs);
    // The window found last; nullptr before.
    HWND window() const { return window_; }

    // Closes that window as a user would (WM_CLOSE) and waits up to `timeoutMs` for the program
    // to end. Its exit code; nothing if it did not end in time or showed no window, and then it
    // is terminated.
    std::optional<DWORD> close(DWORD timeoutMs);

private:
    PROCESS_INFORMATION process_{};
    DWORD startError_ = 0;
    HWND window_ = nullptr;
};

}  // namespace kadenzo::launch
